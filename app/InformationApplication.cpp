#include "app/InformationApplication.h"

#include <cstdio>
#include <string>

#include "core/DictionnaireExtensions.h"
#include "platform/Texte.h"

namespace app {

using core::Cardinal;
using core::Integer;
using core::String;
using core::TypeVersion;

namespace {

String Nombre(Cardinal n) { return platform::U16(std::to_string(n)); }

String DeuxChiffres(Cardinal n) {
  char b[16];
  std::snprintf(b, sizeof b, "%02u", n);
  return platform::U16(b);
}

// The numbers after the name, one level to four.
String NumerosDeNiveau(const TypeVersion& v, Integer niveau) {
  if (niveau <= 1) return {};
  String r = Nombre(v.NoSousVersion);
  if (niveau >= 3) r.append(u".").append(Nombre(v.NoRelease));
  if (niveau >= 4) r.append(u".").append(Nombre(v.NoSousRelease));
  return r;
}

String NomProduit(bool marqueExe) { return String(kNomProduit) + (marqueExe ? String(kMarqueExecutable) : String()); }

}  // namespace

TypeVersion VersionProgramme() {
  TypeVersion v = TypeVersion(kNoVersion, kNoSousVersion, kNoRelease, kNoSousRelease);
  v.NomApplication = kNomApplication;
  return v;
}

bool InferieurAVersion(const TypeVersion& v, Cardinal a, Cardinal b, Cardinal c, Cardinal d, Integer profondeur) {
  if (profondeur < 0) return false;
  return v.InferieurA(TypeVersion(a, b, c, d), profondeur > 3 ? 4 : profondeur + 1);
}

bool EgalAVersion(const TypeVersion& v, Cardinal a, Cardinal b, Cardinal c, Cardinal d, Integer profondeur) {
  if (profondeur < 0) return true;  // nothing compared
  return v.EgalA(TypeVersion(a, b, c, d), profondeur > 3 ? 4 : profondeur + 1);
}

bool InferieurANumeros(const TypeVersion& v, Cardinal a, Cardinal b, Cardinal c, Cardinal d, Integer nombre) {
  return nombre > 0 && InferieurAVersion(v, a, b, c, d, nombre - 1);
}

// ---- TInformationApplicationJq

TInformationApplicationJq::TInformationApplicationJq() : core::TObjetInterfacable(true), FVersion(VersionProgramme()) {}

bool TInformationApplicationJq::GetInterfacePropre(const core::TGUID& iid, void** o) {
  return Offrir<IInformationApplication, IInformationApplicationJq>(this, iid, o) ||
         core::TObjetInterfacable::GetInterfacePropre(iid, o);
}

String TInformationApplicationJq::GetNomLogiciel() { return NomProduit(true); }

String TInformationApplicationJq::VersionEnChaine(const TypeVersion& v, bool marqueExe, bool millesime, bool edition,
                                                  Integer niveau) {
  String r = NomProduit(marqueExe);
  if (v.NoVersion < 9) {
    r.append(u" ").append(Nombre(v.NoVersion));
    if (niveau > 1) r += u".";
  } else {
    if (edition) r += u" VS ";
    if (millesime) r.append(u" ").append(v.NoVersion == 12 ? String(u"2010") : Nombre(v.NoVersion + 1998));
    if (niveau > 1) r += u" - ";
  }
  return r + NumerosDeNiveau(v, niveau);
}

String TInformationApplicationJq::Str_Nom_Logiciel_Avec_Version(Integer niveau, bool vs, bool millesime, bool exe) {
  const TypeVersion v = VersionProgramme();
  String r = NomProduit(exe);
  if (vs) r += u" VS ";
  if (millesime) r.append(u" ").append(v.NoVersion == 12 ? String(u"2010") : Nombre(v.NoVersion + 1998));
  if (niveau > 1) r += u" - ";
  return r + NumerosDeNiveau(v, niveau);
}

String ChaineVersionApplication(const TypeVersion& v) {
  return u"InstVelmareClient" + Nombre(v.NoVersion) + Nombre(v.NoSousVersion) + DeuxChiffres(v.NoRelease) +
         DeuxChiffres(v.NoSousRelease) + u".exe";
}

String UrlManuelEnseignant(const TypeVersion& v) {
  return String(kSiteTelechargement) + u"telechargement.php?doc=brisquet&version=" + v.VersChaine(4, false);
}

}  // namespace app
