// Helpers for headless tests and automation: finding nodes, tapping, tree dumps.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/node.h"

namespace engine {

class Label;

Ptr<Node> findByName(const Ptr<Node>& root, const std::string& name);
Ptr<Node> findByTag(const Ptr<Node>& root, int tag);
// The first label (depth first, drawing order) whose text equals text.
Ptr<Label> findLabel(const Ptr<Node>& root, const std::string& text);
Ptr<Label> findLabelContaining(const Ptr<Node>& root, const std::string& part);
std::vector<Ptr<Node>> findAllByClass(const Ptr<Node>& root, const std::string& className);
// Every node of that name, in drawing order (the last is drawn on top).
std::vector<Ptr<Node>> findAllByName(const Ptr<Node>& root, const std::string& name);
// Searches the running scene.
Ptr<Node> findByName(const std::string& name);
// The topmost node of that name that is visible with all its parents, while no scene change
// is under way (nothing shows half faded); nothing when none is.
Ptr<Node> findShowing(const std::string& name);
// The topmost node of that name that takes touches (see isTouchable).
Ptr<Node> findTouchable(const std::string& name);

// The node's rectangle on screen in design points (its content box through every transform).
Rect screenBox(const Ptr<Node>& n);
// True when a tap at the centre of the node's box would be taken: the node is in the running
// scene, visible with all its parents, touches are not held back (a scene change), and the
// node or one of its parents is an enabled item of an enabled menu that holds the point, or
// has a touch handler of its own registered (outside menus); a node whose centre a scroll view
// or clipping node above it cuts away is not.
bool isTouchable(const Ptr<Node>& n);
Ptr<Node> findByTag(int tag);
Ptr<Label> findLabel(const std::string& text);

// A finger down and up at a design point, through the touch dispatch (handlers run at once).
void tapAt(Vec2 p);
// Taps the centre of a node's world rectangle.
void tapNode(const Ptr<Node>& n);
void dragFromTo(Vec2 a, Vec2 b, int steps = 5);
// The node tree: class, name, tag, z, position and size (in the parent's space), box (on
// screen: [left, bottom, width, height] in design points, the frame taps use), visible,
// touchable, opacity, a label's text, a sprite's picture, children in drawing order.
nlohmann::json dumpTree(const Ptr<Node>& root);
nlohmann::json dumpTree();

// What a player would find wrong with the stand-in pictures on the screen under root, one line
// each: a picture drawn with its file name (the stand-in sheet has no entry for it), a
// stand-in's words too long for it (cut or running past its box), a stand-in's caption drawn
// across a label or another caption, a label too faint on the ground
// it is drawn over (contrast under 4.5 : 1). Only what is drawn counts: visible, not faded
// out, on the screen and inside the views that clip it.
std::vector<std::string> standInFaults(const Ptr<Node>& root);
std::vector<std::string> standInFaults();

}  // namespace engine
