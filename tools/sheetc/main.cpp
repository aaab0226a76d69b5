// sheetc: compiles the editable language source into the sheet's byte file.
//   sheetc <source.json> <output.bytes>
// Problems print as one line naming the file and the record; any error exits non-zero
// and leaves the output as it was, so a bad source fails the build.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <system_error>

#include "tools/sheetc/LanguageSheetCompiler.h"

namespace {

int Fail(const std::string& message) {
    std::cerr << "sheetc: error: " << message << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: sheetc <source.json> <output.bytes>\n";
        return 2;
    }
    const std::filesystem::path source = argv[1];
    const std::filesystem::path output = argv[2];

    std::ifstream in(source, std::ios::binary);
    if (!in) return Fail("cannot read " + source.string() + ": " + std::strerror(errno));
    const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return Fail("cannot read " + source.string());

    tools::LanguageSheetCompiler::Result result = tools::LanguageSheetCompiler::Compile(json, source.string());
    for (const engine::Problem& warning : result.warnings)
        std::cerr << "sheetc: warning: " << warning.ToString() << '\n';
    for (const engine::Problem& error : result.errors) Fail(error.ToString());
    if (!result.ok) return 1;

    // Write beside the output and rename over it, so a reader never sees half a sheet.
    std::error_code ec;
    if (output.has_parent_path()) std::filesystem::create_directories(output.parent_path(), ec);
    if (ec) return Fail("cannot create " + output.parent_path().string() + ": " + ec.message());
    std::filesystem::path temp = output;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(result.bytes.data(), static_cast<std::streamsize>(result.bytes.size()));
        out.close();
        if (!out) {
            std::filesystem::remove(temp, ec);
            return Fail("cannot write " + temp.string());
        }
    }
    std::filesystem::rename(temp, output, ec);
    if (ec) {
        const std::string why = ec.message();
        std::filesystem::remove(temp, ec);
        return Fail("cannot replace " + output.string() + ": " + why);
    }
    return 0;
}
