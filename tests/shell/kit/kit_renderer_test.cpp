// The renderer choice: which GL renderer names rasterise on the CPU, and the
// BWK_RENDERER and BWK_VERBOSE settings on the dummy driver, which has only
// SDL's software renderer.
#include "shell/kit/kit_renderer.h"

#include <gtest/gtest.h>

#include <string>

#include "kit_session.h"
#include "parameter_names.h"
#include "scoped_environment.h"

namespace {

// One row per renderer string: name labels the case, glRenderer is the text a GL driver reports,
// and runsOnCpu is what IsSoftwareRasteriser must return for it.
struct GlRendererName {
    const char* name;
    const char* glRenderer;
    bool runsOnCpu;
};

class SoftwareRasteriserTest : public testing::TestWithParam<GlRendererName> {};

// The rows pin down the matching: letter case does not matter (UpperCase), a CPU rasteriser inside
// another renderer's name still counts (ZinkOnLavapipe), the word LLVM alone does not make a
// renderer a CPU one (RadeonWithLlvm, VirtualMachine3d), and an empty name is not one.
TEST_P(SoftwareRasteriserTest, NamesAreRecognised) {
    EXPECT_EQ(kit::IsSoftwareRasteriser(GetParam().glRenderer), GetParam().runsOnCpu);
}

INSTANTIATE_TEST_SUITE_P(
    GlRenderers, SoftwareRasteriserTest,
    testing::Values(GlRendererName{"Llvmpipe", "llvmpipe (LLVM 15.0.6, 256 bits)", true},
                    GlRendererName{"Softpipe", "softpipe", true},
                    GlRendererName{"MesaSwrast", "Mesa DRI swrast", true},
                    GlRendererName{"ClassicSoftware", "Software Rasterizer", true},
                    GlRendererName{"ZinkOnLavapipe", "zink (llvmpipe (LLVM 15.0.6, 256 bits))",
                                   true},
                    GlRendererName{"UpperCase", "LLVMPIPE", true},
                    GlRendererName{"Intel", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                    GlRendererName{"RadeonWithLlvm",
                                   "AMD Radeon RX 5700 (navi10, LLVM 15.0.6, DRM 3.49)", false},
                    GlRendererName{"Nvidia", "NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
                    GlRendererName{"VirtualMachine3d", "SVGA3D; build: RELEASE; LLVM;", false},
                    GlRendererName{"Empty", "", false}),
    RowName());

class RendererSettingTest : public testing::Test {
protected:
    // What the kit writes to stderr while it opens its window (each line
    // after the program's name); the renderer it chose goes to renderer.
    std::string OpenWindow(std::string& renderer, const char* setting, const char* verbose) {
        // Both settings are in place before the session is built, so the window opens under them,
        // and they are scoped to this call so they cannot reach another test.
        ScopedEnvironment rendererSetting("BWK_RENDERER", setting);
        ScopedEnvironment verboseSetting("BWK_VERBOSE", verbose);
        // Capturing starts before the session opens and ends only after the inner block has closed
        // it, so whatever is written while opening and while ending the window is in the returned
        // text.
        testing::internal::CaptureStderr();
        {
            KitSession session;
            EXPECT_TRUE(session.ok());
            renderer = kit::RendererName();
        }
        return testing::internal::GetCapturedStderr();
    }
};

TEST_F(RendererSettingTest, SaysNothingByDefault) {
    std::string renderer;
    EXPECT_EQ(OpenWindow(renderer, nullptr, nullptr), "");
    EXPECT_EQ(renderer, "software");
    EXPECT_EQ(kit::RendererName(), "") << "no window, no renderer";
}

TEST_F(RendererSettingTest, VerboseSaysTheChoiceOnce) {
    std::string renderer;
    const std::string said = OpenWindow(renderer, "software", "1");
    const std::string line = "renderer: software (as BWK_RENDERER asks)\n";
    // The line must end the output: the distance from where it is found to the end equals its
    // length only when it comes last; if it is missing, find gives npos and the subtraction wraps
    // to a value that cannot match.
    EXPECT_EQ(said.size() - said.find(line), line.size()) << said;
    // The first newline being the last character means exactly one line was written, so the choice
    // is said once.
    EXPECT_EQ(said.find("\n"), said.size() - 1) << said;
    EXPECT_EQ(renderer, "software");
}

// The dummy driver has no accelerated renderer, so the forced choice falls back to software, and
// the reason is written even though BWK_VERBOSE is unset.
TEST_F(RendererSettingTest, ForcedAcceleratedWithoutOneDrawsInSoftwareAndSaysWhy) {
    std::string renderer;
    const std::string said = OpenWindow(renderer, "accelerated", nullptr);
    EXPECT_EQ(renderer, "software");
    EXPECT_NE(said.find("BWK_RENDERER=accelerated, but there is no accelerated renderer"),
              std::string::npos)
        << said;
}

TEST_F(RendererSettingTest, UnknownSettingIsNamedAndIgnored) {
    std::string renderer;
    // BWK_VERBOSE is 0 here, so the warning about an unknown value is written without verbose
    // output being asked for.
    const std::string said = OpenWindow(renderer, "fast", "0");
    EXPECT_NE(said.find("BWK_RENDERER=fast is neither software nor accelerated; the renderer is "
                        "chosen as usual\n"),
              std::string::npos)
        << said;
    EXPECT_EQ(renderer, "software");
}

}  // namespace
