// The opening story: eight narrated pages of one shape. Each shows its picture and a text frame
// whose narration types itself out one character every 0.05 s while the page's voice-over
// plays. A touch while it types completes the text; a touch after that turns the page when the
// finger lifts. Pages 1 to 7 give way to the next page; page 8 clears the opening scene and
// opens the new-game setup.
#pragma once

#include <string>

#include "engine/label.h"

namespace game {

class InitAnimeLayer : public engine::Layer {
public:
    static constexpr int PageCount = 8;
    static constexpr float TypingInterval = 0.05f;
    static constexpr float kFontSize = 20;
    static constexpr int TouchPriority = -1;
    static constexpr const char* TypingTimer = "typing";

    // One page: its class, narration key, picture, voice-over (dub id) and the text frame's
    // top-left corner as fractions and offsets of the screen.
    struct Page {
        const char* className;
        const char* textKey;
        const char* picture;
        int dub;
        float cornerXFraction, cornerXOffset;
        float cornerYFromTop;
    };
    static const Page& page(int number);  // 1 to 8

    // A new page 1 to 8 (InitAnimeFirstLayer ... InitAnimeEighthLayer), or nothing.
    static engine::Ptr<InitAnimeLayer> create(int number);
    using engine::Layer::init;
    bool init(int number);
    const char* className() const override { return page(m_Page).className; }
    void onEnter() override;
    void onExit() override;

    int getPageNumber() const { return m_Page; }
    const std::string& getText() const { return m_Txt; }
    const std::string& getShownText() const { return m_Temp; }
    bool isTypingFinished() const { return m_Finished; }
    engine::Ptr<engine::Label> getTextLabel() const { return m_TxtTTF; }

    // One typing step: the next whole character (one UTF-8 sequence) joins the shown text.
    void typeStep();
    // Shows the whole narration and stops the typing.
    void completeText();

private:
    int m_Page = 1;
    std::string m_Txt;
    engine::Ptr<engine::Label> m_TxtTTF;
    size_t m_Index = 0;  // byte position of the next character
    std::string m_Temp;
    bool m_Finished = false;
    bool m_IsControl = false;
    int m_touchId = -1;

    void AddBackground();
    void AddText();
    void leave();
};

}  // namespace game
