// The comparison for the site structure figure: a program that loads a
// site-structure file with pugixml (load_file, default options) and walks
// its tree once, printing what `halyard site --stats` prints.
#include <pugixml.hpp>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: halyard_bench_pugixml FILE\n");
        return 2;
    }
    pugi::xml_document document;
    if (!document.load_file(argv[1])) {
        std::fprintf(stderr, "%s: pugixml cannot read it\n", argv[1]);
        return 1;
    }
    struct Counter : pugi::xml_tree_walker {
        size_t elements = 0;
        size_t deepest = 0;
        bool for_each(pugi::xml_node& node) override
        {
            if (node.type() == pugi::node_element) {
                ++elements;
                if (static_cast<size_t>(depth()) + 1 > deepest)
                    deepest = static_cast<size_t>(depth()) + 1;
            }
            return true;
        }
    } counter;
    document.traverse(counter);
    std::printf("elements: %zu\ndepth: %zu\n", counter.elements, counter.deepest);
    return 0;
}
