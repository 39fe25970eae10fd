#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "base/files.h"
#include "tools/packer/packer.h"
#include "tools/packer/table_pack.h"

int main(int argc, char** argv) {
    using namespace kavo;
    constexpr int kBadUsageOrContent = 2;

    CLI::App app("Makes bundles, package archives and their manifests from a folder.", "kavo-pack");
    app.require_subcommand(1);
    packer::Options options;

    CLI::App* publish = app.add_subcommand("publish", "Make all that a file server offers");
    publish->add_option("source", options.m_source, "One sub-folder for each package")
        ->required()
        ->check(CLI::ExistingDirectory);
    publish->add_option("output", options.m_output, "The folder to serve")->required();
    publish->add_option("--url", options.m_url, "The file server's address")->required();
    publish->add_option("--backup-url", options.m_backup_url, "The backup server's address");
    publish->add_option("--environment", options.m_environment, "The server environment")->capture_default_str();
    publish->add_option("--streaming", options.m_streaming, "Also write the shipped assets into this streaming folder");
    publish->callback([&] { packer::Publish(options); });

    CLI::App* bundle = app.add_subcommand("bundle", "Make one bundle");
    bundle->add_option("source", options.m_source, "The bundle's files")->required()->check(CLI::ExistingDirectory);
    bundle->add_option("output", options.m_output, "The file to write")->required();
    bundle->callback([&] { files::Replace(options.m_output, packer::MakeBundle(options.m_source)); });

    CLI::App* tables = app.add_subcommand("tables", "Make the fight's packed table file from a folder of CSV tables");
    tables->add_option("source", options.m_source, "One NAME.csv for each table")
        ->required()
        ->check(CLI::ExistingDirectory);
    tables->add_option("output", options.m_output, "The file to write")->required();
    tables->callback([&] { files::Replace(options.m_output, packer::PackTableFolder(options.m_source)); });

    try {
        app.parse(argc, argv);
        return 0;
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : kBadUsageOrContent;
    } catch (const std::exception& error) {
        fmt::print(stderr, "kavo-pack: {}\n", error.what());
        return kBadUsageOrContent;
    }
}
