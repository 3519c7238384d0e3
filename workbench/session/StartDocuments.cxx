// SPDX-License-Identifier: Apache-2.0
#include "StartDocuments.hxx"

#include "DocumentKinds.hxx"
#include "TextFile.hxx"

#include <vost/Exceptions.hxx>

namespace workbench_session {

// Opens the files in order and goes on after a TextFileError or a vost::Exception, so one bad file
// does not keep the others closed. With three files of which the second is missing, `opened` is
// called twice, `failed` once, and the result is 1.
std::size_t openStartDocuments(const SessionOptions& options,
                               const std::shared_ptr<workbench::HostContext>& context,
                               const std::function<void(OpenedDocument)>& opened,
                               const std::function<void(const std::string& problem)>& failed) {
    const std::vector<std::filesystem::path> files =
        options.files.empty() ? std::vector{options.defaultDocument} : options.files;
    std::size_t nFailed = 0;
    for (const std::filesystem::path& file : files) {
        try {
            // `opened` runs inside the try, so a document the front-end fails to show with a
            // vost::Exception counts as failed too.
            opened(openTextFile(context, file));
            continue;
        } catch (const TextFileError& error) {
            failed(error.what());
        } catch (const vost::Exception& error) {
            failed("opening " + file.string() + ": the host failed: " + error.Message.toUtf8());
        }
        ++nFailed;
    }
    return nFailed;
}

} // namespace workbench_session
