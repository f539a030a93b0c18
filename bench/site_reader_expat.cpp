// Figure 1, the stream reader's side: expat on the UTF-8 form of the site
// text, with callbacks that build a tree comparable to the module's: per
// element its name, an attribute map, its children in order, its parent and
// its trimmed text content. Each parse replaces the tree of the one before.
#include "bench/site_text.h"
#include "bench/workload.h"

#include <benchmark/benchmark.h>
#include <expat.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace halyard::bench {

namespace {

struct ExpatNode {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::vector<std::unique_ptr<ExpatNode>> children;
    std::string content;
    ExpatNode* parent = nullptr;
};

struct TreeBuilder {
    std::unique_ptr<ExpatNode> root;
    ExpatNode* current = nullptr;
    std::string text; // character data since the last tag

    // Like the module, a node keeps the last run of text read inside it,
    // trimmed.
    void TakeText()
    {
        if (current != nullptr) {
            const auto first = text.find_first_not_of(" \t\r\n");
            const auto last = text.find_last_not_of(" \t\r\n");
            current->content = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
        }
        text.clear();
    }

    static void OnStart(void* data, const XML_Char* name, const XML_Char** attributes)
    {
        auto& builder = *static_cast<TreeBuilder*>(data);
        builder.TakeText();
        auto node = std::make_unique<ExpatNode>();
        node->name = name;
        for (const XML_Char** a = attributes; *a != nullptr; a += 2)
            node->attributes[a[0]] = a[1];
        node->parent = builder.current;
        ExpatNode* added = node.get();
        if (builder.current == nullptr)
            builder.root = std::move(node);
        else
            builder.current->children.push_back(std::move(node));
        builder.current = added;
    }

    static void OnEnd(void* data, const XML_Char*)
    {
        auto& builder = *static_cast<TreeBuilder*>(data);
        builder.TakeText();
        if (builder.current->parent != nullptr)
            builder.current = builder.current->parent;
    }

    static void OnText(void* data, const XML_Char* text, int length)
    {
        static_cast<TreeBuilder*>(data)->text.append(text, static_cast<size_t>(length));
    }
};

class ExpatSiteParse : public Workload {
public:
    explicit ExpatSiteParse(int folders) : m_text(MakeSiteText(folders, kSitePagesPerFolder).utf8)
    {
        if (!Parse() || m_builder.root == nullptr || m_builder.root->children.empty()) {
            std::cerr << "expat could not read the site text\n";
            std::abort();
        }
    }

    void Run() override { benchmark::DoNotOptimize(Parse()); }
    std::size_t Bytes() const override { return m_text.size(); }

private:
    bool Parse()
    {
        m_builder.root.reset();
        m_builder.current = nullptr;
        m_builder.text.clear();
        XML_Parser parser = XML_ParserCreate(nullptr);
        XML_SetUserData(parser, &m_builder);
        XML_SetElementHandler(parser, &TreeBuilder::OnStart, &TreeBuilder::OnEnd);
        XML_SetCharacterDataHandler(parser, &TreeBuilder::OnText);
        const XML_Status status = XML_Parse(parser, m_text.data(), static_cast<int>(m_text.size()), XML_TRUE);
        XML_ParserFree(parser);
        return status == XML_STATUS_OK;
    }

    std::string m_text;
    TreeBuilder m_builder;
};

[[maybe_unused]] const bool registered = [] {
    for (int folders : {20, 200})
        AddWorkload("site/expat/" + std::to_string(folders), "UTF-8 site text read",
                    [folders] { return std::make_unique<ExpatSiteParse>(folders); });
    return true;
}();

} // namespace

} // namespace halyard::bench
