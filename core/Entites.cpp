#include "core/Entites.h"

#include <memory>
#include <string>

#include "core/ChainesRessources.h"
#include "core/ExceptionsRTL.h"
#include "platform/Texte.h"

namespace core {

namespace {

struct Entite {
  Cardinal code;
  const char16_t* nom;
};

constexpr Entite kEntitesSgml[] = {{34, u"&quot;"}, {38, u"&amp;"}, {60, u"&lt;"}, {62, u"&gt;"}};

// HTML 4.01 beyond the four of SGML, by code.
constexpr Entite kEntitesHtml[] = {
    {160, u"&nbsp;"}, {161, u"&iexcl;"}, {162, u"&cent;"}, {163, u"&pound;"}, {164, u"&curren;"},
    {165, u"&yen;"}, {166, u"&brvbar;"}, {167, u"&sect;"}, {168, u"&uml;"}, {169, u"&copy;"},
    {170, u"&ordf;"}, {171, u"&laquo;"}, {172, u"&not;"}, {173, u"&shy;"}, {174, u"&reg;"}, {175, u"&macr;"},
    {176, u"&deg;"}, {177, u"&plusmn;"}, {178, u"&sup2;"}, {179, u"&sup3;"}, {180, u"&acute;"},
    {181, u"&micro;"}, {182, u"&para;"}, {183, u"&middot;"}, {184, u"&cedil;"}, {185, u"&sup1;"},
    {186, u"&ordm;"}, {187, u"&raquo;"}, {188, u"&frac14;"}, {189, u"&frac12;"}, {190, u"&frac34;"},
    {191, u"&iquest;"}, {192, u"&Agrave;"}, {193, u"&Aacute;"}, {194, u"&Acirc;"}, {195, u"&Atilde;"},
    {196, u"&Auml;"}, {197, u"&Aring;"}, {198, u"&AElig;"}, {199, u"&Ccedil;"}, {200, u"&Egrave;"},
    {201, u"&Eacute;"}, {202, u"&Ecirc;"}, {203, u"&Euml;"}, {204, u"&Igrave;"}, {205, u"&Iacute;"},
    {206, u"&Icirc;"}, {207, u"&Iuml;"}, {208, u"&ETH;"}, {209, u"&Ntilde;"}, {210, u"&Ograve;"},
    {211, u"&Oacute;"}, {212, u"&Ocirc;"}, {213, u"&Otilde;"}, {214, u"&Ouml;"}, {215, u"&times;"},
    {216, u"&Oslash;"}, {217, u"&Ugrave;"}, {218, u"&Uacute;"}, {219, u"&Ucirc;"}, {220, u"&Uuml;"},
    {221, u"&Yacute;"}, {222, u"&THORN;"}, {223, u"&szlig;"}, {224, u"&agrave;"}, {225, u"&aacute;"},
    {226, u"&acirc;"}, {227, u"&atilde;"}, {228, u"&auml;"}, {229, u"&aring;"}, {230, u"&aelig;"},
    {231, u"&ccedil;"}, {232, u"&egrave;"}, {233, u"&eacute;"}, {234, u"&ecirc;"}, {235, u"&euml;"},
    {236, u"&igrave;"}, {237, u"&iacute;"}, {238, u"&icirc;"}, {239, u"&iuml;"}, {240, u"&eth;"},
    {241, u"&ntilde;"}, {242, u"&ograve;"}, {243, u"&oacute;"}, {244, u"&ocirc;"}, {245, u"&otilde;"},
    {246, u"&ouml;"}, {247, u"&divide;"}, {248, u"&oslash;"}, {249, u"&ugrave;"}, {250, u"&uacute;"},
    {251, u"&ucirc;"}, {252, u"&uuml;"}, {253, u"&yacute;"}, {254, u"&thorn;"}, {255, u"&yuml;"},
    {338, u"&OElig;"}, {339, u"&oelig;"}, {352, u"&Scaron;"}, {353, u"&scaron;"}, {376, u"&Yuml;"},
    {402, u"&fnof;"}, {710, u"&circ;"}, {732, u"&tilde;"}, {913, u"&Alpha;"}, {914, u"&Beta;"},
    {915, u"&Gamma;"}, {916, u"&Delta;"}, {917, u"&Epsilon;"}, {918, u"&Zeta;"}, {919, u"&Eta;"},
    {920, u"&Theta;"}, {921, u"&Iota;"}, {922, u"&Kappa;"}, {923, u"&Lambda;"}, {924, u"&Mu;"},
    {925, u"&Nu;"}, {926, u"&Xi;"}, {927, u"&Omicron;"}, {928, u"&Pi;"}, {929, u"&Rho;"}, {931, u"&Sigma;"},
    {932, u"&Tau;"}, {933, u"&Upsilon;"}, {934, u"&Phi;"}, {935, u"&Chi;"}, {936, u"&Psi;"},
    {937, u"&Omega;"}, {945, u"&alpha;"}, {946, u"&beta;"}, {947, u"&gamma;"}, {948, u"&delta;"},
    {949, u"&epsilon;"}, {950, u"&zeta;"}, {951, u"&eta;"}, {952, u"&theta;"}, {953, u"&iota;"},
    {954, u"&kappa;"}, {955, u"&lambda;"}, {956, u"&mu;"}, {957, u"&nu;"}, {958, u"&xi;"},
    {959, u"&omicron;"}, {960, u"&pi;"}, {961, u"&rho;"}, {962, u"&sigmaf;"}, {963, u"&sigma;"},
    {964, u"&tau;"}, {965, u"&upsilon;"}, {966, u"&phi;"}, {967, u"&chi;"}, {968, u"&psi;"},
    {969, u"&omega;"}, {977, u"&thetasym;"}, {978, u"&upsih;"}, {982, u"&piv;"}, {8194, u"&ensp;"},
    {8195, u"&emsp;"}, {8201, u"&thinsp;"}, {8204, u"&zwnj;"}, {8205, u"&zwj;"}, {8206, u"&lrm;"},
    {8207, u"&rlm;"}, {8211, u"&ndash;"}, {8212, u"&mdash;"}, {8216, u"&lsquo;"}, {8217, u"&rsquo;"},
    {8218, u"&sbquo;"}, {8220, u"&ldquo;"}, {8221, u"&rdquo;"}, {8222, u"&bdquo;"}, {8224, u"&dagger;"},
    {8225, u"&Dagger;"}, {8226, u"&bull;"}, {8230, u"&hellip;"}, {8240, u"&permil;"}, {8242, u"&prime;"},
    {8243, u"&Prime;"}, {8249, u"&lsaquo;"}, {8250, u"&rsaquo;"}, {8254, u"&oline;"}, {8260, u"&frasl;"},
    {8364, u"&euro;"}, {8465, u"&image;"}, {8472, u"&weierp;"}, {8476, u"&real;"}, {8482, u"&trade;"},
    {8501, u"&alefsym;"}, {8592, u"&larr;"}, {8593, u"&uarr;"}, {8594, u"&rarr;"}, {8595, u"&darr;"},
    {8596, u"&harr;"}, {8629, u"&crarr;"}, {8656, u"&lArr;"}, {8657, u"&uArr;"}, {8658, u"&rArr;"},
    {8659, u"&dArr;"}, {8660, u"&hArr;"}, {8704, u"&forall;"}, {8706, u"&part;"}, {8707, u"&exist;"},
    {8709, u"&empty;"}, {8711, u"&nabla;"}, {8712, u"&isin;"}, {8713, u"&notin;"}, {8715, u"&ni;"},
    {8719, u"&prod;"}, {8721, u"&sum;"}, {8722, u"&minus;"}, {8727, u"&lowast;"}, {8730, u"&radic;"},
    {8733, u"&prop;"}, {8734, u"&infin;"}, {8736, u"&ang;"}, {8743, u"&and;"}, {8744, u"&or;"},
    {8745, u"&cap;"}, {8746, u"&cup;"}, {8747, u"&int;"}, {8756, u"&there4;"}, {8764, u"&sim;"},
    {8773, u"&cong;"}, {8776, u"&asymp;"}, {8800, u"&ne;"}, {8801, u"&equiv;"}, {8804, u"&le;"},
    {8805, u"&ge;"}, {8834, u"&sub;"}, {8835, u"&sup;"}, {8836, u"&nsub;"}, {8838, u"&sube;"},
    {8839, u"&supe;"}, {8853, u"&oplus;"}, {8855, u"&otimes;"}, {8869, u"&perp;"}, {8901, u"&sdot;"},
    {8968, u"&lceil;"}, {8969, u"&rceil;"}, {8970, u"&lfloor;"}, {8971, u"&rfloor;"}, {9001, u"&lang;"},
    {9002, u"&rang;"}, {9674, u"&loz;"}, {9824, u"&spades;"}, {9827, u"&clubs;"}, {9829, u"&hearts;"},
    {9830, u"&diams;"},
};

const TRessourceChaine RS_EntiteNonTerminee = DeclarerRessourceChaine(
    {kModuleProgramme, 61001, u"Entites_RS_EntiteNonTerminee",
     u"Une entit\u00E9 n'est pas termin\u00E9e dans la cha\u00EEne '%0:s' \u00E0 la position %1:d"});
const TRessourceChaine RS_EntiteInvalide = DeclarerRessourceChaine(
    {kModuleProgramme, 61002, u"Entites_RS_EntiteInvalide",
     u"L'entit\u00E9 '&#%0:s;' est invalide, cha\u00EEne '%1:s', position %2:d"});
const TRessourceChaine RS_EntiteInconnue = DeclarerRessourceChaine(
    {kModuleProgramme, 61003, u"Entites_RS_EntiteInconnue", u"L'entit\u00E9 '%s' est inconnue"});

std::string Utf8(StringView s) { return platform::Utf16VersUtf8(s); }
String Position(size_t p) { return platform::Utf8VersUtf16(std::to_string(p + 1)); }

[[noreturn]] void Lever(const TRessourceChaine& message, const std::vector<String>& arguments) {
  throw EConvertError(Utf8(FormaterTexte(ChargerChaine(message), arguments)));
}

[[noreturn]] void NonTerminee(StringView chaine, size_t position) {
  Lever(RS_EntiteNonTerminee, {String(chaine), Position(position)});
}

[[noreturn]] void Invalide(StringView corps, StringView chaine, size_t position) {
  Lever(RS_EntiteInvalide, {String(corps), String(chaine), Position(position)});
}

// The code of the characters between "&#" and ";", or -1.
long CodeNumerique(StringView corps) {
  if (corps.empty()) return -1;
  long v = 0;
  if (corps[0] == u'x' || corps[0] == u'X') {
    if (corps.size() == 1) return -1;
    for (char16_t c : corps.substr(1)) {
      int d;
      if (c >= u'0' && c <= u'9') d = c - u'0';
      else if (c >= u'a' && c <= u'f') d = c - u'a' + 10;
      else if (c >= u'A' && c <= u'F') d = c - u'A' + 10;
      else return -1;
      v = v * 16 + d;
      if (v > 65535) return -1;
    }
    return v;
  }
  for (char16_t c : corps) {
    if (c < u'0' || c > u'9') return -1;
    v = v * 10 + (c - u'0');
    if (v > 65535) return -1;
  }
  return v;
}

String ReferenceNumerique(Cardinal code) { return u"&#" + platform::Utf8VersUtf16(std::to_string(code)) + u";"; }

// Walks the numeric references of a text: for each, AEnRemplacement gets its
// code and answers the text that stands for it.
template <class F>
String ParcourirReferences(StringView chaine, F remplacement) {
  String r;
  size_t i = 0;
  for (;;) {
    const size_t et = chaine.find(u"&#", i);
    if (et == StringView::npos) break;
    const size_t pv = chaine.find(u';', et);
    if (pv == StringView::npos) NonTerminee(chaine, et);
    const StringView corps = chaine.substr(et + 2, pv - et - 2);
    const long code = CodeNumerique(corps);
    if (code < 0) Invalide(corps, chaine, et);
    r.append(chaine.substr(i, et - i));
    r += remplacement(static_cast<Cardinal>(code), chaine.substr(et, pv - et + 1));
    i = pv + 1;
  }
  r.append(chaine.substr(i));
  return r;
}

}  // namespace

TEntitesSgml::TEntitesSgml() : TAssociationCardinalString(String(), true) {
  for (const Entite& e : kEntitesSgml) SetValeur(e.code, e.nom);
}

TEntitesXml::TEntitesXml() { SetValeur(39, u"&apos;"); }

TEntitesHtml::TEntitesHtml() {
  for (const Entite& e : kEntitesHtml) SetValeur(e.code, e.nom);
}

String TEntitesSgml::EntiteDuCaractere(char16_t ACaractere) const {
  String nom = GetValeur(ACaractere);
  return nom.empty() ? ReferenceNumerique(ACaractere) : nom;
}

bool TEntitesSgml::CodeDeLEntite(const String& ANom, Cardinal& ACode) const {
  return ValeurEstPresente(ANom, ACode);
}

String TEntitesSgml::RemplacerNomsEntitesParCodes(StringView AChaine) const {
  String r;
  size_t i = 0;
  for (;;) {
    const size_t et = AChaine.find(u'&', i);
    if (et == StringView::npos) break;
    const size_t pv = AChaine.find(u';', et);
    if (pv == StringView::npos) NonTerminee(AChaine, et);
    r.append(AChaine.substr(i, et - i));
    const StringView entite = AChaine.substr(et, pv - et + 1);
    if (entite.size() > 1 && entite[1] == u'#') {
      const StringView corps = AChaine.substr(et + 2, pv - et - 2);
      if (CodeNumerique(corps) < 0) Invalide(corps, AChaine, et);
      r.append(entite);
    } else {
      Cardinal code = 0;
      if (!CodeDeLEntite(String(entite), code))
        Lever(RS_EntiteInconnue, {String(entite)});
      r += ReferenceNumerique(code);
    }
    i = pv + 1;
  }
  r.append(AChaine.substr(i));
  return r;
}

String TEntitesSgml::RemplacerCodesEntitesParNoms(StringView AChaine) const {
  return ParcourirReferences(AChaine, [this](Cardinal code, StringView reference) {
    const String nom = GetValeur(code);
    return nom.empty() ? String(reference) : nom;
  });
}

namespace {
std::unique_ptr<TEntitesHtml>& InstanceHtml() {
  static std::unique_ptr<TEntitesHtml> instance;
  return instance;
}
}  // namespace

const TEntitesHtml& TEntitesHtmlParDefaut::EntitesHtmlParDefaut() {
  auto& instance = InstanceHtml();
  if (!instance) {
    instance = std::make_unique<TEntitesHtml>();
    TClasseFinalisable::AjouterClasse<TEntitesHtmlParDefaut>();
  }
  return *instance;
}

void TEntitesHtmlParDefaut::Finaliser() { InstanceHtml().reset(); }

String DecoderEntites(StringView AChaine, const TEntitesSgml& AEntites, bool AGarderAscii) {
  const String references = AEntites.RemplacerNomsEntitesParCodes(AChaine);
  bool gardees = false;
  String r = ParcourirReferences(references, [&](Cardinal code, StringView reference) {
    if (AGarderAscii && code < 128) {
      gardees = true;
      return String(reference);
    }
    return String(1, static_cast<char16_t>(code));
  });
  return gardees ? AEntites.RemplacerCodesEntitesParNoms(r) : r;
}

String EchapperTexteXml(StringView AChaine, bool AAvecGuillemets) {
  String r;
  r.reserve(AChaine.size());
  for (char16_t c : AChaine) {
    switch (c) {
      case u'&': r += u"&amp;"; break;
      case u'<': r += u"&lt;"; break;
      case u'>': r += u"&gt;"; break;
      case u'"':
        if (AAvecGuillemets) {
          r += u"&quot;";
          break;
        }
        [[fallthrough]];
      default: r += c;
    }
  }
  return r;
}

String NormaliserFinsDeLigne(StringView AChaine, Integer AMode) {
  if (AChaine.find_first_of(u"\r\n") == StringView::npos) return String(AChaine);
  const StringView fin = AMode == 1 ? StringView(u"\n") : AMode == 2 ? StringView(u"\r") : StringView(u"\r\n");
  String r;
  r.reserve(AChaine.size() + AChaine.size() / 8);
  for (size_t i = 0; i < AChaine.size(); ++i) {
    const char16_t c = AChaine[i];
    if (c == u'\r') {
      if (i + 1 < AChaine.size() && AChaine[i + 1] == u'\n') ++i;
      r.append(fin);
    } else if (c == u'\n') {
      r.append(fin);
    } else {
      r += c;
    }
  }
  return r;
}

}  // namespace core
