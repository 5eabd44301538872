#include "webserver/TypesMIME.h"

#include <cstdio>
#include <vector>

#include "platform/Texte.h"

namespace webserver {

using core::String;

namespace {
String Compose(const char* type, const char* sousType) {  // "%s/%s"
  char b[128];
  std::snprintf(b, sizeof b, "%s/%s", type, sousType);
  return platform::U16(b);
}

struct Extension {
  const char16_t* Ext;
  const char* Type;
  const char* SousType;
};
const Extension KExtensions[] = {
    {u"html", "text", "html"},          {u"htm", "text", "html"},
    {u"css", "text", "css"},            {u"js", "application", "javascript"},
    {u"json", "application", "json"},   {u"xml", "text", "xml"},
    {u"xsl", "text", "xsl"},            {u"txt", "text", "plain"},
    {u"png", "image", "png"},           {u"gif", "image", "gif"},
    {u"jpg", "image", "jpeg"},          {u"jpeg", "image", "jpeg"},
    {u"ico", "image", "x-icon"},        {u"svg", "image", "svg+xml"},
    {u"pdf", "application", "pdf"},     {u"zip", "application", "zip"},
    {u"ics", "text", "calendar"},       {u"swf", "application", "x-shockwave-flash"},
    {u"woff", "font", "woff"},          {u"woff2", "font", "woff2"},
    {u"ttf", "font", "ttf"},            {u"wsdl", "text", "xml"},
    {u"gadget", "application", "x-windows-gadget"},
};
}  // namespace

const String& TTypesMIME::C_ApplicationOctetStream() {
  static const String v = Compose("application", "octet-stream");
  return v;
}
const String& TTypesMIME::C_ApplicationGadget() {
  static const String v = Compose("application", "x-windows-gadget");
  return v;
}
const String& TTypesMIME::C_TextHtml() {
  static const String v = Compose("text", "html");
  return v;
}
const String& TTypesMIME::C_TextPlain() {
  static const String v = Compose("text", "plain");
  return v;
}
const String& TTypesMIME::C_TextXml() {
  static const String v = Compose("text", "xml");
  return v;
}
const String& TTypesMIME::C_TextCss() {
  static const String v = Compose("text", "css");
  return v;
}
const String& TTypesMIME::C_ApplicationJavascript() {
  static const String v = Compose("application", "javascript");
  return v;
}
const String& TTypesMIME::C_ApplicationJson() {
  static const String v = Compose("application", "json");
  return v;
}

String TTypesMIME::DepuisExtension(core::StringView AExtension) {
  if (!AExtension.empty() && AExtension[0] == u'.') AExtension.remove_prefix(1);
  String ext(AExtension);
  for (auto& c : ext)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
  // Composed once, in table order.
  static const std::vector<String> types = [] {
    std::vector<String> r;
    for (const auto& e : KExtensions) r.push_back(Compose(e.Type, e.SousType));
    return r;
  }();
  for (size_t i = 0; i < std::size(KExtensions); ++i)
    if (ext == KExtensions[i].Ext) return types[i];
  return C_ApplicationOctetStream();
}

bool TTypesMIME::EstCompressible(core::StringView ATypeMime) {
  return ATypeMime.starts_with(u"text/") || ATypeMime.starts_with(u"application/javascript") ||
         ATypeMime.starts_with(u"application/json") || ATypeMime.starts_with(u"application/xml") ||
         ATypeMime.starts_with(u"image/svg+xml");
}

}  // namespace webserver
