// `halyard preview`: paints a menu object the way the host's design surface
// shows it, into an image, and writes it as a PNG file.
#include "host/commands.h"

#include "host/command_support.h"
#include "host/extension_module.h"
#include "host/png_output.h"
#include "platform/qt/device_context.h"

#include <QColor>
#include <QImage>

#include <climits>
#include <iostream>

namespace halyard::host {

namespace {

const char kPreviewUsage[] =
    "usage: halyard preview FILE OUT.png [--width W] [--height H] [--dpi N] [--breakpoint N]\n"
    "  Paints the menu in FILE as the design surface shows it, into an image\n"
    "  W pixels wide (600 unless given) and as high as the object's minimum\n"
    "  size (or H), on white, through a context of N dots per inch (96 unless\n"
    "  given), and writes it to OUT.png. --breakpoint switches the object to\n"
    "  the font sizes of breakpoint N first.\n";

// The usage text repeats this width and the default dpi as plain digits, so they must be changed
// together.
constexpr int kDefaultWidth = 600;
constexpr int kDefaultDpi = 96;
// Larger images are refused as mistakes.
constexpr int kLargestSide = 16384;

// The host's design surface.
const QColor kSurfaceColour = Qt::white;

// Reads option's value into value when given. Answers false when the value
// is not a whole number from lowest to highest.
bool ReadNumberOption(const ParsedArguments& parsed, const std::string& option, int lowest, int highest, int& value)
{
    const auto text = parsed.Value(option);
    if (!text)
        return true;
    // When this answers false, value may already hold the rejected number, so the caller must not
    // go on with it.
    return ParseInt(*text, value) && value >= lowest && value <= highest;
}

} // namespace

// Checks every option before loading the module. The order after that matters: load the record,
// switch the breakpoint, measure, then paint.
int RunPreview(const Arguments& args)
{
    const std::vector<OptionSpec> known = {
        {"--width", true}, {"--height", true}, {"--dpi", true}, {"--breakpoint", true}};
    ParsedArguments parsed;
    // Zero or more is an exit code to return at once; a negative result means go on, with both
    // operands present.
    if (const int done = PrepareCommand(args, known, 2, 2, kPreviewUsage, parsed); done >= 0)
        return done;
    int width = kDefaultWidth;
    // Only a placeholder: either --height or the object's minimum size replaces it before the
    // image is made.
    int height = 0;
    int dpi = kDefaultDpi;
    int breakpoint = 0;
    if (!ReadNumberOption(parsed, "--width", 1, kLargestSide, width))
        return UsageError(kPreviewUsage, "--width takes a whole number from 1 to " + std::to_string(kLargestSide));
    if (!ReadNumberOption(parsed, "--height", 1, kLargestSide, height))
        return UsageError(kPreviewUsage, "--height takes a whole number from 1 to " + std::to_string(kLargestSide));
    if (!ReadNumberOption(parsed, "--dpi", 1, 9600, dpi))
        return UsageError(kPreviewUsage, "--dpi takes a whole number from 1 to 9600");
    if (!ReadNumberOption(parsed, "--breakpoint", INT_MIN, INT_MAX, breakpoint))
        return UsageError(kPreviewUsage, "--breakpoint takes a whole number");

    // Declared before the object so that it is destroyed after it, because the object comes from
    // the module.
    const ExtensionModule module = ExtensionModule::Load();
    const auto object = module.CreateObject();
    LoadProjectWarning(*object, parsed.operands[0]);
    // Asks whether the option was given, not whether the number is nonzero, as 0 is accepted too.
    // Done before measuring, so that the height is asked of the object in its switched state.
    if (parsed.Has("--breakpoint"))
        object->LoadBreakpointData(breakpoint, 0);
    if (!parsed.Has("--height")) {
        int minimumWidth = 0;
        object->GetMinimumSize(minimumWidth, height);
        // The object's answer has not passed the option checks, so the same limits apply here. At
        // the largest size, 16384 x 16384 at 4 bytes a pixel, the image already takes 1 GiB.
        if (height < 1 || height > kLargestSide) {
            ReportError(parsed.operands[0] + ": the object asks for a height of " + std::to_string(height) +
                        " pixels; give --height");
            return kExitFailed;
        }
    }

    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so whatever the object leaves unpainted would otherwise
    // be noise.
    image.fill(kSurfaceColour);
    const RECT place{0, 0, width, height};
    // The context draws into the image through this pointer, so the image must outlive it; it is
    // deleted before the picture is encoded.
    HDC dc = platform::CreateDeviceContext(&image, dpi);
    object->Move(&place);
    object->Draw(dc, &place);
    platform::DeleteDeviceContext(dc);

    const std::string& out = parsed.operands[1];
    // Throws on failure, so the success message below appears only once the file is written.
    WritePng(image, out);
    std::cout << "wrote the preview (" << width << " x " << height << " pixels) to " << out << "\n";
    return kExitOk;
}

} // namespace halyard::host
