// Shared set-up for the headless tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/node.h"

namespace jhtest {

// Points resource look-ups at the source tree's res/ (idempotent).
void useSourceResources();
// Starts the headless director once per test binary (1136 x 640, manual clock), quiet log,
// resources from the source tree, a fresh writable directory.
void initHeadless();
// Closes the headless director and opens it again with a picture of the given size (the
// running scene, pictures and fonts go with it).
void reopenHeadless(int width = 1136, int height = 640);
// A new empty directory in the test binary's folder under the system's temporary folder,
// removed with everything in it when the binary ends (kept, and named in the output, when the
// test that made it failed).
std::string makeTempDir(const std::string& prefix = "jhtest");
// Makes a fresh writable directory the game's, and returns it.
std::string freshWritableDir();
// Removes the running scene, pending timers, observers and touch handlers, so the next test
// starts from an empty stage.
void resetStage();

// Steps the director frame by frame (it polls the network) until the condition holds, for at
// most maxSeconds of real time: loopback servers answer in real time, not on the manual clock.
// True when it held.
bool stepUntil(const std::function<bool()>& done, double maxSeconds = 10.0);

// What a hostile data folder may hold where one of the game's files goes.
enum class NotAFile {
    Fifo,        // a FIFO nobody writes to: opening it for reading waits for ever
    Oversized,   // a (sparse) regular file of 100 MB
    DeviceLink,  // a link to /dev/zero, which never ends
};
// Puts one at the path, in place of what was there. A name for messages: "a FIFO" ...
void putInPlace(const std::string& path, NotAFile kind);
const char* describe(NotAFile kind);
constexpr NotAFile kNotAFile[] = {NotAFile::Fifo, NotAFile::Oversized, NotAFile::DeviceLink};

// The colour of the pixel under a design point of the frame drawn last.
engine::Color4B pixelAt(engine::Vec2 design);
// How many pixels of the node's box on screen the node itself changes: a frame drawn with it
// hidden against one with it shown. None for a node that draws nothing there: hidden or off the
// stage, without a picture, under something opaque or off the screen.
int pixelsDrawnBy(const engine::Ptr<engine::Node>& n);

// The screen as a player reads it: no picture drawn with its file name, no caption across a
// label or another caption, every label readable on its ground (engine::standInFaults).
// Every screenshot of the screen tests is taken with this check, so their shots are the tour
// of every screen at both sizes.
void expectReadableScreen(const std::string& where);

// A test on an empty running scene of its own, headless.
class StageTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override { resetStage(); }
    engine::Ptr<engine::Scene> scene;
};

}  // namespace jhtest
