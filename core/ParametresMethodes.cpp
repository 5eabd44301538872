#include "core/ParametresMethodes.h"

#include <cstdio>

#include "platform/Collation.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"

namespace core {

namespace {

String Ascii(const char* s) { return platform::Utf8VersUtf16(s); }

TRef<IMetaInfo> MetaInfo(const char (&AGuid)[39], const char16_t* ANom, std::vector<String> AAlias = {}) {
  return TSingletonMetaInfo::GetMetaInfo(GuidDe(AGuid), ANom, AAlias);
}

}  // namespace

bool TCustomComparable::EstComparable(TObject* AInstance) {
  return AInstance && Supporte<IComparable>(InterfaceDe(AInstance));
}

TypeResultatComparaison TCustomComparable::ComparerInstances(TObject* AInstance1, TObject* AInstance2,
                                                             Integer AMode) {
  if (AInstance1)
    if (auto c = Interroger<IComparable>(InterfaceDe(AInstance1))) return c->ComparerAvec(AInstance2, AMode);
  if (AInstance2)
    if (auto c = Interroger<IComparable>(InterfaceDe(AInstance2))) return -c->ComparerAvec(AInstance1, AMode);
  const auto a = reinterpret_cast<uintptr_t>(AInstance1), b = reinterpret_cast<uintptr_t>(AInstance2);
  return detail::AppliquerMode(detail::Ordre(a, b), AMode);
}

bool TCustomComparable::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<IComparable>(this, AIID, AObjet) || TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

// --- meta-information of the kinds ---

TRef<IMetaInfo> TMethodesBooleen::DeclarerMetaInfo() {
  return MetaInfo("{D5381AE6-CC50-4DE4-A078-91796D74706F}", u"BOOLEAN");
}
TRef<IMetaInfo> TMethodesCardinal::DeclarerMetaInfo() {
  return MetaInfo("{D4B4E294-DF27-413D-9616-D75D69765B60}", u"CARDINAL", {u"LONGWORD", u"LONGCARD", u"UINT32"});
}
TRef<IMetaInfo> TMethodesInteger::DeclarerMetaInfo() {
  return MetaInfo("{E1964C5D-A1DE-4C43-B074-B4E5071FCDA2}", u"INTEGER", {u"LONGINT"});
}
TRef<IMetaInfo> TMethodesInt64::DeclarerMetaInfo() {
  return MetaInfo("{D15B85B0-D6DE-4430-BC7C-300B6B69116C}", u"INT64");
}
TRef<IMetaInfo> TMethodesSingle::DeclarerMetaInfo() {
  return MetaInfo("{0201C41D-0A02-4722-A7D9-EC276EA5E949}", u"SINGLE");
}
TRef<IMetaInfo> TMethodesReal::DeclarerMetaInfo() {
  return MetaInfo("{D7216D02-09B3-4B38-9C83-F7435A77B025}", u"REAL", {u"DOUBLE"});
}
TRef<IMetaInfo> TMethodesDateTime::DeclarerMetaInfo() {
  return MetaInfo("{C975B4F3-007D-4FC7-BC86-0EF14028FD5D}", u"TDateTime");
}
TRef<IMetaInfo> TMethodesDuree::DeclarerMetaInfo() {
  return MetaInfo("{A826BDB1-A2DC-4F9F-8691-1B72E32AE392}", u"TypeDuree");
}
TRef<IMetaInfo> TMethodesTypeDomaine::DeclarerMetaInfo() {
  return MetaInfo("{B4FD8BFA-4CC8-44D2-94F4-409DEE7B6160}", u"TypeDomaine");
}
String TMethodesDuree::TexteValeur(const TypeDuree& v) {
  TFormateurDureePourDebogage f;
  return f.DureeEnChaine(v);
}
String TMethodesTypeDomaine::TexteValeur(const TypeDomaine& v) { return TStringReprDomaine::ToStringRepr(&v); }
TRef<IMetaInfo> TMethodesString::DeclarerMetaInfo() {
  return MetaInfo("{D1A6AC12-502B-45F7-ACB9-66CBE41680B7}", u"STRING");
}
TRef<IMetaInfo> TMethodesInterface::DeclarerMetaInfo() {
  return MetaInfo("{00000000-0000-0000-C000-000000000046}", u"IINTERFACE");
}
TRef<IMetaInfo> TMethodesClass::DeclarerMetaInfo() {
  return MetaInfo("{D4EC16E9-4D1B-450B-901E-77AB44827CED}", u"TCLASS");
}

String AdresseEnTexte(uintptr_t AAdresse) {
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, "$%08llX", static_cast<unsigned long long>(AAdresse));
  return Ascii(tampon);
}

String TracerObjetOuInterface(IInterface* AInterface, uintptr_t AAdresse, const char16_t* ANom,
                              const char16_t* ANonTracable, bool AComplet, TCustomTraceur* ATraceur) {
  String r = ATraceur->TracerDebutParagraphe(u"Donnee", ANom);
  r += ATraceur->TracerAttribut(u"Valeur", AdresseEnTexte(AAdresse));
  if (AAdresse == 0)
    r += ATraceur->TracerChaine(u"NIL");
  else if (auto tracable = Interroger<ITracable>(AInterface))
    r += tracable->Tracer(AComplet, ATraceur);
  else
    r += ATraceur->TracerChaine(ANonTracable);
  return r + ATraceur->TracerFinParagraphe(u"Donnee");
}

TClasse ClasseTObject() {
  static const TDescriptionType d = detail::Classe("TObject", static_cast<Integer>(sizeof(TObject)), nullptr, {});
  return &d;
}

TRef<IMetaInfo> TMethodesObject::DeclarerMetaInfo() {
  return TRef<IMetaInfo>(TSingletonMetaInfo::GetMetaInfoClasse(ClasseTObject()));
}

// --- comparisons and value texts ---

TypeResultatComparaison TMethodesString::Comparer(const String& a, const String& b, Integer AMode, TObject*) {
  if (a == b) return 0;  // the common case of equal keys costs no collation
  return detail::AppliquerMode(platform::ComparerSansCasse(a, b), AMode);
}

TypeResultatComparaison TMethodesClass::Comparer(TClasse a, TClasse b, Integer AMode, TObject*) {
  TypeResultatComparaison r;
  if (a == b)
    r = 0;
  else if (!a || !b)
    r = a ? 1 : -1;
  else
    r = platform::ComparerSansCasse(a->Nom, b->Nom);
  return detail::AppliquerMode(r, AMode);
}

String TMethodesCardinal::TexteValeur(Cardinal v) { return Ascii(std::to_string(v).c_str()); }
String TMethodesInteger::TexteValeur(Integer v) { return Ascii(std::to_string(v).c_str()); }
String TMethodesInt64::TexteValeur(Int64 v) { return Ascii(std::to_string(v).c_str()); }

namespace {
// General format, 15 significant digits, the French decimal comma.
String TexteFlottant(double v) {
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%.15G", v);
  String r = Ascii(tampon);
  for (char16_t& c : r)
    if (c == u'.') c = u',';
  return r;
}
}  // namespace

String TMethodesSingle::TexteValeur(float v) { return TexteFlottant(v); }
String TMethodesReal::TexteValeur(double v) { return TexteFlottant(v); }

String TMethodesDateTime::TexteValeur(TDateTime v) {
  if (std::isnan(v)) return u"NAN";
  int a, m, j, h, mi, s, ms;
  platform::DecoderDate(v, a, m, j);
  platform::DecoderHeure(v, h, mi, s, ms);
  char tampon[64];
  if (h == 0 && mi == 0 && s == 0 && ms == 0)
    std::snprintf(tampon, sizeof tampon, "%02d/%02d/%04d", j, m, a);
  else
    std::snprintf(tampon, sizeof tampon, "%02d/%02d/%04d %02d:%02d:%02d", j, m, a, h, mi, s);
  return Ascii(tampon);
}

}  // namespace core
