// The build's sample generator: writes the three sample designs into the folder given as the
// first argument, reading the pile catalogues from the folder given as the second. Any message
// the program would have shown while the samples were entered fails the build.
#include <cstdio>
#include <string>

#include "engine/catalogue.hpp"
#include "platform/headless.hpp"
#include "shell/samples/sample_designs.hpp"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <sample folder> <catalogue folder>\n", argv[0]);
        return 2;
    }
    zeko::HeadlessSession ui;
    zeko::SetCatalogueFolder(argv[2]);
    std::string error;
    const bool written = zeko::WriteSampleDesigns(argv[1], &error);
    for (const auto& message : ui.services.Messages())
        std::fprintf(stderr, "%s\n", message.text.c_str());
    if (!written) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return ui.services.Messages().empty() ? 0 : 1;
}
