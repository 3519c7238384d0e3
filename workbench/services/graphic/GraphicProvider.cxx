// SPDX-License-Identifier: Apache-2.0
#include "GraphicProvider.hxx"

#include "Graphic.hxx"
#include "GraphicUrl.hxx"
#include "PngFile.hxx"

#include <vost/Exceptions.hxx>

namespace workbench {

using namespace vost;

GraphicProvider::GraphicProvider(std::shared_ptr<HostContext> context)
    : m_pContext(std::move(context)) {}

// Works in stages that fail differently: a missing or refused URL is an illegal argument, while a
// file that cannot be loaded raises an I/O or a wrapped exception. Only a fully loaded PNG becomes
// a Graphic.
Reference<XGraphic> GraphicProvider::queryGraphic(const Sequence<PropertyValue>& aMediaProperties) {
    const OUString aURL = urlOf(aMediaProperties);
    const GraphicFile resolved = resolveGraphicUrl(aURL, m_pContext->setup.addonDataDir);
    if (!resolved.refusal.empty())
        throw IllegalArgumentException("cannot load the graphic \"" + aURL +
                                           "\": " + OUString::fromUtf8(resolved.refusal),
                                       self(), 0);
    const PngFile png = readPngFile(resolved.file);
    const OUString aWhy = "the graphic \"" + aURL + "\" (" +
                          OUString::fromUtf8(resolved.file.string()) +
                          "): " + OUString::fromUtf8(png.problem);
    switch (png.outcome) {
    case PngFile::Outcome::Loaded:
        break;
    case PngFile::Outcome::Unreadable:
        throw IOException("cannot read " + aWhy, self());
    case PngFile::Outcome::Invalid:
        // Content that was read but is no usable PNG raises a wrapped exception with the
        // IOException inside, so a caller can tell it from a file that could not be read.
        throw WrappedTargetException("cannot load " + aWhy, self(), Any(IOException(aWhy, self())));
    }
    return Reference<XGraphic>(new Graphic(m_pContext, aURL, static_cast<std::int32_t>(png.width),
                                           static_cast<std::int32_t>(png.height)));
}

OUString GraphicProvider::urlOf(const Sequence<PropertyValue>& aMediaProperties) {
    const PropertyValue* pURL = nullptr;
    // The first property named "URL" counts and later ones are ignored, even if the first holds no
    // string.
    for (const PropertyValue& rProperty : aMediaProperties)
        if (!pURL && rProperty.Name == "URL")
            pURL = &rProperty;
    OUString aURL;
    const bool bString = pURL && pURL->Value.extract(aURL);
    // Journaled before either check throws, so a bad request leaves a trace too: without the
    // property it reads "<no URL>", with a number in it "<no string>".
    m_pContext->enter("GraphicProvider.queryGraphic", !pURL     ? "<no URL>"
                                                      : bString ? aURL.toUtf8()
                                                                : "<no string>");
    if (!pURL)
        throw IllegalArgumentException("a graphic needs a \"URL\" property", self(), 0);
    if (!bString)
        throw IllegalArgumentException("the \"URL\" property of a graphic holds no string", self(),
                                       0);
    return aURL;
}

Reference<XInterface> GraphicProvider::self() {
    return Reference<XInterface>(static_cast<XGraphicProvider*>(this));
}

} // namespace workbench
