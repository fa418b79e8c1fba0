#include "bulletin/write_bulletins.h"

#include "bulletin/rendition.h"
#include "shared/check_io.h"
#include "host/files.h"

void BuildBulletinPath(const Configuration& configuration, const char* extension, PathText& path) {
    path.length = 0;
    AppendText(path, configuration.BulletinDir.bytes, configuration.BulletinDir.length);
    AppendByte(path, '\\');
    AppendText(path, configuration.BulletinName.bytes, configuration.BulletinName.length);
    AppendText(path, extension, LiteralLength(extension));
}

namespace {

constexpr char kAnsiExtension[] = ".ANS";
constexpr char kPlainExtension[] = ".ASC";
static_assert(LiteralLength(kAnsiExtension) == kBulletinExtensionLength &&
              LiteralLength(kPlainExtension) == kBulletinExtensionLength);

void CreateFile(FileObject& file, CheckSite site) {
    CheckIo(HostCreate(file.path.bytes, file.path.length, &file.handle), site);
}

void CloseFile(const FileObject& file, CheckSite site) {
    CheckIo(HostClose(file.handle), site);
}

}  // namespace

void WriteBulletins(const Configuration& configuration, const DailyItem& item) {
    FileObject ansi_file;
    FileObject plain_file;
    PathText path;
    BuildBulletinPath(configuration, kAnsiExtension, path);
    BindFile(ansi_file, path.bytes, path.length);
    BuildBulletinPath(configuration, kPlainExtension, path);
    BindFile(plain_file, path.bytes, path.length);

    const BulletinContent content = {&item, &configuration.FooterText};
    HostBeginFileWrites();
    CreateFile(ansi_file, kSiteAnsiCreate);
    WriteAnsiRendition(ansi_file, content);
    CloseFile(ansi_file, kSiteAnsiClose);
    CreateFile(plain_file, kSitePlainCreate);
    WritePlainRendition(plain_file, content);
    CloseFile(plain_file, kSitePlainClose);
    HostEndFileWrites();
}
