// Renders the main window on a mod folder into a PNG, for the README's Windows section; run under Wine on a display
// of its own. Usage: zentrik_screenshot <mod folder> <output.png>
#include <windows.h>

#include <commctrl.h>
#include <objbase.h>
#include <wincodec.h>

#include <cstdio>
#include <string>

#include "platform/MessageBox.h"
#include "ui/win32/CRecordListDlg.h"

namespace {

constexpr int kGameTypeColumn = 2;
// Settle() has no sign that painting is finished, so it handles messages for this fixed time.
constexpr DWORD kSettleMs = 500;

// Owns one COM reference and releases it on destruction. Copying is deleted because two owners
// would release the same reference twice.
template <class Interface>
class ComPointer {
public:
    ComPointer() = default;
    ~ComPointer()
    {
        if (m_pointer != nullptr)
            m_pointer->Release();
    }
    ComPointer(const ComPointer&) = delete;
    ComPointer& operator=(const ComPointer&) = delete;
    Interface* operator->() const { return m_pointer; }
    // For a creating call to fill. A pointer already held would be overwritten without a release,
    // so use it once per object.
    Interface** Out() { return &m_pointer; }
    [[nodiscard]] Interface* Get() const { return m_pointer; }

private:
    Interface* m_pointer = nullptr;
};

// Dispatches what the window has to do until the screen shows it.
void Settle()
{
    const ULONGLONG end = GetTickCount64() + kSettleMs;
    MSG message;
    while (GetTickCount64() < end) {
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        // With no handles to wait for, this sleeps until a message arrives or 20 ms pass, so the
        // loop neither spins nor overruns its end by much.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

// The window as the screen shows it, frame included.
HBITMAP CaptureWindow(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    // The pixels come from the screen, not from the window, so anything lying over the window is
    // copied too.
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    // Made to match the screen: a new memory context holds a monochrome bitmap, and matching that
    // would lose the colours.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, rect.right - rect.left, rect.bottom - rect.top);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, rect.right - rect.left, rect.bottom - rect.top, screen, rect.left, rect.top, SRCCOPY);
    // The bitmap must leave the context before other code uses it. The caller owns it and frees it
    // with DeleteObject.
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

// Encodes the bitmap as PNG with the system's imaging codecs.
bool WritePng(HBITMAP bitmap, const std::string& path)
{
    ComPointer<IWICImagingFactory> factory;
    ComPointer<IWICBitmap> source;
    ComPointer<IWICStream> stream;
    ComPointer<IWICBitmapEncoder> encoder;
    ComPointer<IWICBitmapFrameEncode> frame;
    // One extra place for the terminator, which the length of -1 makes the conversion write and
    // count: "a.png" needs 6. A failed conversion returns 0 and leaves the path empty.
    std::wstring widePath(path.size() + 1, L'\0');
    widePath.resize(static_cast<std::size_t>(
        MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, widePath.data(), static_cast<int>(widePath.size()))));
    // The chain stops at the first failure, so each pointer is used only once the call that fills
    // it has succeeded. The frame has to be committed before its encoder.
    return SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_IWICImagingFactory, reinterpret_cast<void**>(factory.Out()))) &&
           SUCCEEDED(factory->CreateBitmapFromHBITMAP(bitmap, nullptr, WICBitmapIgnoreAlpha, source.Out())) &&
           SUCCEEDED(factory->CreateStream(stream.Out())) &&
           SUCCEEDED(stream->InitializeFromFilename(widePath.c_str(), GENERIC_WRITE)) &&
           SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Out())) &&
           SUCCEEDED(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache)) &&
           SUCCEEDED(encoder->CreateNewFrame(frame.Out(), nullptr)) && SUCCEEDED(frame->Initialize(nullptr)) &&
           SUCCEEDED(frame->WriteSource(source.Get(), nullptr)) && SUCCEEDED(frame->Commit()) &&
           SUCCEEDED(encoder->Commit());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <mod folder> <output.png>\n", argv[0]);
        return 2;
    }
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 1;
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&classes);
    // Stays 1 when the window cannot be created.
    int status = 1;
    {
        // The inner block destroys the dialog before CoUninitialize() runs.
        CRecordListDlg dialog;
        dialog.m_strPath = argv[1];
        if (dialog.Create()) {
            ShowWindow(dialog.GetSafeHwnd(), SW_SHOW);
            // Sorted and selected before Settle(), so that the repainting this causes is done when
            // the picture is taken.
            dialog.m_listRecords.OnColumnClick(kGameTypeColumn);
            dialog.m_listRecords.SetRowSelected(1, true);
            Settle();
            HBITMAP bitmap = CaptureWindow(dialog.GetSafeHwnd());
            status = WritePng(bitmap, argv[2]) ? 0 : 1;
            DeleteObject(bitmap);
            dialog.EndDialog(kIdCancel);
        }
    }
    CoUninitialize();
    if (status != 0)
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return status;
}
