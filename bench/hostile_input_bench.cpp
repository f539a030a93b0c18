// Inputs at the extremes the editor must take in its stride: OK on a sheet
// whose one main item holds N links (the tree read back into the menu and
// the menu copied into the object, as Properties does), and the clipboard
// payloads whose nested counts each claim as many items as the bytes after
// them could hold, decoded as Paste decodes them (their peak memory is
// measured by halyard_bench --peak).
#include "bench/workload.h"
#include "core/sitora_extension.h"
#include "editor/menu_clipboard.h"
#include "editor/property_sheet.h"
#include "platform/qt/gui_application.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace halyard::bench {

namespace {

class SheetOk : public Workload {
public:
    explicit SheetOk(int links)
    {
        platform::EnsureGuiApplication();
        CMenuBarItem header;
        header.m_strText = u"Products";
        header.m_strUrl = u"PARENT";
        header.m_strTarget = u"1";
        header.m_children.SetSize(links);
        for (int i = 0; i < links; ++i) {
            header.m_children[i].m_strText = CString::FromUtf8("Product " + std::to_string(i + 1));
            header.m_children[i].m_strUrl = CString::FromUtf8("./product-" + std::to_string(i + 1) + ".html");
        }
        m_extension.m_items.RemoveAll();
        m_extension.m_items.Add(header);
        m_pSheet = std::make_unique<CMenuPropertySheet>();
        CopyItemArray(m_pSheet->General().m_menuItems, m_extension.m_items);
        m_pSheet->Start();
        m_nBytes = static_cast<std::size_t>(EncodeMenuItems(m_extension.m_items).size());
    }

    void Run() override
    {
        CGeneralPage& general = m_pSheet->General();
        general.OnApply();
        CopyItemArray(m_extension.m_items, general.m_menuItems);
        m_extension.InvalidateLinkIndex();
        benchmark::DoNotOptimize(m_extension.m_items.GetData());
    }
    std::size_t Bytes() const override { return m_nBytes; }

private:
    CSitoraExtension m_extension;
    std::unique_ptr<CMenuPropertySheet> m_pSheet;
    std::size_t m_nBytes = 0;
};

// Each level: a child count as large as the rest could hold alone, then
// one item of five empty strings.
QByteArray NestedCountPayload(int size)
{
    QByteArray bytes;
    while (bytes.size() + 2 <= size) {
        int count = static_cast<int>((size - bytes.size() - 2) / 7);
        count = count > 0xFFFE ? 0xFFFE : count;
        bytes.append(static_cast<char>(count & 0xFF));
        bytes.append(static_cast<char>(count >> 8));
        for (int i = 0; i < 5 && bytes.size() < size; ++i)
            bytes.append('\0');
    }
    return bytes;
}

class NestedCountPaste : public Workload {
public:
    explicit NestedCountPaste(int size) : m_payload(NestedCountPayload(size)) {}

    void Run() override
    {
        CMenuBarItemArray items;
        try {
            DecodeMenuItems(m_payload, items);
        } catch (const CArchiveException&) {
        }
        benchmark::DoNotOptimize(items.GetData());
    }
    std::size_t Bytes() const override { return static_cast<std::size_t>(m_payload.size()); }

private:
    QByteArray m_payload;
};

[[maybe_unused]] const bool registered = [] {
    for (int links : {100000, 1000000}) {
        AddWorkload("sheet/ok/" + std::to_string(links), "menu items as the clipboard stores them",
                    [links] { return std::make_unique<SheetOk>(links); });
    }
    for (int kilobytes : {56, 112}) {
        AddWorkload("paste/nested/" + std::to_string(kilobytes) + "K", "payload",
                    [kilobytes] { return std::make_unique<NestedCountPaste>(kilobytes * 1024); });
    }
    return true;
}();

} // namespace

} // namespace halyard::bench
