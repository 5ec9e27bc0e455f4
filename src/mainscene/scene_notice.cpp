/*
 * Show sets the text and 180 frames. ShowRefusal adds the red edge and a UTF-8 copy on stderr.
 * Draw counts down one frame per call.
 */
#include "mainscene/scene_notice.h"

#include <algorithm>
#include <cstdio>

#include "display/image_manager.h"
#include "shell/kit/kit_draw.h"
#include "shell/kit/kit_encoding.h"

namespace {

constexpr int32_t kNoticeFrames = 180;
constexpr int32_t kFadeFrames = 60;

}  // namespace

void CSceneNotice::Show(const std::string& text) {
    text_ = text;
    refusal_ = false;
    frames_ = kNoticeFrames;
}

void CSceneNotice::ShowRefusal(const std::string& text) {
    Show(text);
    refusal_ = true;
    std::fprintf(stderr, "bwk-supply-maker: %s\n", kit::Cp932ToUtf8(text).c_str());
}

void CSceneNotice::Draw() {
    if (frames_ <= 0) return;
    // Full opacity until 60 frames remain, then a linear fade: 30 frames left gives 255 * 30 / 60
    // = 127.
    const int alpha = 255 * std::min(frames_, kFadeFrames) / kFadeFrames;
    const uint32_t edge = refusal_ ? kit::MakeColour(128, 32, 32) : kit::MakeColour(32, 98, 68);
    kit::SetBlendMode(kit::kBlendAlpha, alpha);
    DrawFormatText(12, 490, kit::MakeColour(255, 255, 255), edge, ImageManager().smallFont,
                   kAlignLeft, "%s", text_.c_str());
    kit::SetBlendMode(kit::kBlendNone, 0);
    --frames_;
}
