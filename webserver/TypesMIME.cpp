#include "webserver/TypesMIME.h"

#include <cstdio>

#include "platform/Texte.h"

namespace webserver {

using core::String;

namespace {
String Compose(const char* type, const char* sousType) {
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

String TTypesMIME::C_ApplicationOctetStream() { return Compose("application", "octet-stream"); }
String TTypesMIME::C_ApplicationGadget() { return Compose("application", "x-windows-gadget"); }
String TTypesMIME::C_TextHtml() { return Compose("text", "html"); }
String TTypesMIME::C_TextPlain() { return Compose("text", "plain"); }
String TTypesMIME::C_TextXml() { return Compose("text", "xml"); }
String TTypesMIME::C_TextCss() { return Compose("text", "css"); }
String TTypesMIME::C_ApplicationJavascript() { return Compose("application", "javascript"); }
String TTypesMIME::C_ApplicationJson() { return Compose("application", "json"); }

String TTypesMIME::DepuisExtension(core::StringView AExtension) {
  if (!AExtension.empty() && AExtension[0] == u'.') AExtension.remove_prefix(1);
  String ext(AExtension);
  for (auto& c : ext)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
  for (const auto& e : KExtensions)
    if (ext == e.Ext) return Compose(e.Type, e.SousType);
  return C_ApplicationOctetStream();
}

bool TTypesMIME::EstCompressible(core::StringView ATypeMime) {
  return ATypeMime.starts_with(u"text/") || ATypeMime.starts_with(u"application/javascript") ||
         ATypeMime.starts_with(u"application/json") || ATypeMime.starts_with(u"application/xml") ||
         ATypeMime.starts_with(u"image/svg+xml");
}

}  // namespace webserver
