#include "app/options/OptionsWrapper.h"

#include "platform/ContexteProcessus.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/BoiteMessage.h"
#include "core/ExceptionsRTL.h"
#include "core/InterfacesApplication.h"
#include "platform/Fichiers.h"
#include "platform/Horloge.h"
#include "platform/FichiersParametres.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "app/options/EncodageSetOf.h"
#include "app/options/SauvegardeurXML.h"

namespace app::options {

namespace fs = std::filesystem;
using core::Integer;
using core::String;
using core::StringView;
using K = TProprietes::TypeTypeProp;
using S = TProprietes::TypeSensLiaison;

namespace {

struct TRepertoiresOptions {
  fs::path Configuration;
  fs::path Programme;
};

TRepertoiresOptions& Repertoires() {
  static platform::EtatProcessus<TRepertoiresOptions> r("ui.RepertoireFichiersOptions");
  return *r;
}

String Decimal(long long v) { return platform::U16(std::to_string(v)); }

}  // namespace

void JournalOptionsParDefaut(StringView titre, StringView detail, bool anomalie) {
  if (!core::GetJournauxEvenements()) {
    std::fprintf(stderr, "%s : %s\n", platform::U8(titre).c_str(), platform::U8(detail).c_str());
    return;
  }
  core::AjouterEvenementJournaux(u"Options", anomalie ? core::kPrioriteAnomalie : core::kPrioriteAvertissement, 1,
                                 detail, titre);
}

fs::path RepertoireFichiersOptions() {
  const fs::path& r = Repertoires().Configuration;
  return r.empty() ? platform::RepertoireConfiguration() : r;
}

fs::path RepertoireProgrammeOptions() {
  const fs::path& r = Repertoires().Programme;
  return r.empty() ? platform::RepertoireExecutable() : r;
}

void DefinirRepertoireFichiersOptions(fs::path configuration, fs::path programme) {
  Repertoires() = {std::move(configuration), std::move(programme)};
}

TOptionsWrapper::TOptionsWrapper() = default;
TOptionsWrapper::~TOptionsWrapper() = default;

TAutreInfo* TOptionsWrapper::Info(StringView path) const {
  for (const auto& [p, info] : FAutresInfos)
    if (p == path) return info.get();
  return nullptr;
}

TAutreInfo& TOptionsWrapper::AjouterInfo(StringView path, StringView descr) {
  FAutresInfos.emplace_back(String(path), std::make_unique<TAutreInfo>());
  FAutresInfos.back().second->Description = String(descr);
  return *FAutresInfos.back().second;
}

template <typename T>
void TOptionsWrapper::BindValeur(StringView path, T& variable, TypeModeLiaison mode, StringView descr,
                                 const T& defaut) {
  if (mode == TypeModeLiaison::mlValidWrapper) {
    FValeurOptions.Lier(path, variable, S::sLire);
    return;
  }
  FValeurOptions.Affecter(path, TProprietes::TypeValeurProp(variable));
  FValeursParDefaut.Affecter(path, TProprietes::TypeValeurProp(defaut));
  AjouterInfo(path, descr);
}

void TOptionsWrapper::Bind(StringView p, Integer& v, TypeModeLiaison m, StringView d, const Integer& df) {
  BindValeur(p, v, m, d, df);
}
void TOptionsWrapper::Bind(StringView p, core::Cardinal& v, TypeModeLiaison m, StringView d, const core::Cardinal& df) {
  BindValeur(p, v, m, d, df);
}
void TOptionsWrapper::Bind(StringView p, core::Int64& v, TypeModeLiaison m, StringView d, const core::Int64& df) {
  BindValeur(p, v, m, d, df);
}
void TOptionsWrapper::Bind(StringView p, long double& v, TypeModeLiaison m, StringView d, const long double& df) {
  BindValeur(p, v, m, d, df);
}
void TOptionsWrapper::Bind(StringView p, core::TDateTime& v, TypeModeLiaison m, StringView d,
                           const core::TDateTime& df) {
  BindValeur(p, v, m, d, df);
}
void TOptionsWrapper::Bind(StringView p, String& v, TypeModeLiaison m, StringView d, const String& df) {
  BindValeur(p, v, m, d, df);
}
void TOptionsWrapper::Bind(StringView p, bool& v, TypeModeLiaison m, StringView d, const bool& df) {
  BindValeur(p, v, m, d, df);
}

void TOptionsWrapper::BindEnum(StringView path, core::Byte& variable, TypeModeLiaison mode,
                               const core::TDescriptionType& type, StringView descr, core::Byte defaut) {
  if (mode == TypeModeLiaison::mlValidWrapper) {
    core::Byte lu = variable;
    FValeurOptions.LierEnum(path, lu, S::sLire);
    // An ordinal the enumeration does not have would make the record hold
    // no valid value: the file is refused instead.
    if (lu < type.Min || lu > type.Max)
      throw model::params::EExceptionPropriete(platform::U8(path) + " : valeur hors limites " + std::to_string(lu));
    variable = lu;
    return;
  }
  FValeurOptions.Affecter(path, TProprietes::TypeValeurProp(Integer(variable)));
  FValeursParDefaut.Affecter(path, TProprietes::TypeValeurProp(Integer(defaut)));
  TAutreInfo& info = AjouterInfo(path, descr);
  info.StrDuType = type.Nom;
  for (core::Int64 v = type.Min; v <= type.Max; ++v) info.ListeEnum.push_back(type.NomValeur(v));
}

void TOptionsWrapper::BindSet(StringView path, TProprietes::TypeByteSet& image, TypeModeLiaison mode,
                              const core::TDescriptionType* type, Integer taille, StringView descr,
                              const TProprietes::TypeByteSet& defaut) {
  if (mode == TypeModeLiaison::mlValidWrapper) {
    FValeurOptions.LierSet(path, image, taille, S::sLire);
    return;
  }
  FValeurOptions.AffecterSet(path, image, taille);
  FValeursParDefaut.AffecterSet(path, defaut, taille);
  TAutreInfo& info = AjouterInfo(path, descr);
  if (!type) return;
  info.StrDuType = type->Nom;
  if (const core::TDescriptionType* e = type->TypeElement; e && e->Genre == core::TTypeKind::tkEnumeration)
    for (core::Int64 v = 0; v <= e->Max; ++v) info.ListeEnum.push_back(e->NomValeur(v));
}

void TOptionsWrapper::AddSubTree(StringView path) {
  for (TProprietes* arbre : {&FValeurOptions, &FValeursParDefaut})
    if (!arbre->ProprieteExiste(path)) arbre->Ajouter(path, std::make_unique<TProprietes>());
}

void TOptionsWrapper::Vider() {
  FValeurOptions.Vider();
  FValeursParDefaut.Vider();
  FAutresInfos.clear();
}

void TOptionsWrapper::Initialiser() {
  Vider();
  BindOptions(TypeModeLiaison::mlInitWrapper);
}

void TOptionsWrapper::Valider() { BindOptions(TypeModeLiaison::mlValidWrapper); }

fs::path TOptionsWrapper::FichierSauvegarde() const {
  return RepertoireFichiersOptions() / platform::VersChemin(FNomOptions + u".xml");
}

fs::path TOptionsWrapper::FichierALire() const {
  fs::path fichier = FichierSauvegarde();
  std::error_code ec;
  if (fs::is_regular_file(fichier, ec)) return fichier;
  return RepertoireProgrammeOptions() / fichier.filename();
}

TOptionsWrapper::TypeLecture TOptionsWrapper::FromFile(const TJournalOptions& journal) {
  const fs::path fichier = FichierALire();
  std::error_code ec;
  if (!fs::is_regular_file(fichier, ec)) return TypeLecture::Absent;
  const bool sansEcran = core::MessagesSansEcran();
  if (!sansEcran) {
    const String question = u"Voulez-vous lire le fichier xml (" + NomClasse() +
                            u") d'options alors que le logiciel a \u00E9t\u00E9 compil\u00E9 en mode release\r\n"
                            u"et que le fichier xml ne contient pas forc\u00E9ment les options de production ?";
    if (core::AfficherBoiteMessage(true, question, u"", core::TZkTMsgDlgType::MDTConfirmation, 3) != core::mrYes)
      return TypeLecture::Refuse;
  }
  // The defaults and the information of every option, for the report.
  Initialiser();
  String erreur;
  try {
    platform::DocumentXml doc;
    const platform::ResultatXml r = doc.ChargerFichier(fichier);
    if (!r.Ok) throw core::EConvertError(r.Message);
    try {
      TSauvegardeurXML::LireXML(FValeurOptions, doc.Racine());
    } catch (const std::exception& e) {
      // What was read before the fault still reaches the record.
      erreur = platform::U16(e.what());
    }
    Valider();
  } catch (const std::exception& e) {
    if (erreur.empty()) erreur = platform::U16(e.what());
  }
  const String nom = platform::DepuisChemin(fichier);
  if (!erreur.empty()) {
    // Nothing is renamed beside the program: the file stays there, reported at
    // each start until one written in the configuration folder is read instead.
    const bool ecrit = fichier == FichierSauvegarde();
    const auto ailleurs = ecrit ? platform::MettreDeCote(fichier) : std::nullopt;
    journal(u"Fichier d'options illisible",
            u"Fichier d'options " + nom + u" illisible (" + erreur + u") : " +
                (ailleurs ? u"mis de c\u00F4t\u00E9 sous " + platform::DepuisChemin(*ailleurs)
                 : ecrit  ? String(u"il n'a pas pu \u00EAtre mis de c\u00F4t\u00E9")
                          : String(u"laiss\u00E9 \u00E0 c\u00F4t\u00E9 du programme")),
            true);
    return TypeLecture::MisDeCote;
  }
  if (sansEcran) {
    String differentes;
    for (auto it = FValeurOptions.GetEnumerator(); it->MoveNext();) {
      const auto& c = it->Courant();
      if (!Info(c.PathProp) || !FValeursParDefaut.ProprieteExiste(c.PathProp) ||
          FValeursParDefaut.GetAvecException(c.PathProp) == c.ValeurProp)
        continue;
      const bool secrete = std::find(FSecretes.begin(), FSecretes.end(), c.PathProp) != FSecretes.end();
      differentes += (differentes.empty() ? u"" : u", ") + c.PathProp + u" = " +
                     (secrete ? String(u"(valeur masqu\u00E9e)") : TexteValeur(c.PathProp, c.ValeurProp));
    }
    journal(u"Fichier d'options lu",
            u"Le fichier d'options " + nom + u" a \u00E9t\u00E9 lu sans confirmation ; options diff\u00E9rentes de "
            u"leur valeur par d\u00E9faut : " + (differentes.empty() ? String(u"aucune") : differentes),
            false);
  }
  return TypeLecture::Lu;
}

bool TOptionsWrapper::ToFile(const TJournalOptions& journal) {
  platform::DocumentXml doc;
  TSauvegardeurXML::EcrireXML(FValeurOptions, doc.CreerRacine(u"Options"));
  std::string erreur;
  if (platform::EcrireFichierAtomique(FichierSauvegarde(), doc.EnTexteUtf8(false, true), false, erreur)) return true;
  journal(u"Fichier d'options non enregistr\u00E9",
          u"Le fichier d'options " + platform::DepuisChemin(FichierSauvegarde()) + u" n'a pas pu \u00EAtre "
          u"enregistr\u00E9 : " + platform::U16(erreur),
          true);
  return false;
}

bool TOptionsWrapper::DeleteFile() {
  std::error_code ec;
  fs::remove(FichierSauvegarde(), ec);
  return !ec;
}

Integer TOptionsWrapper::NbOptions() const {
  Integer n = 0;
  for (auto it = FValeurOptions.GetEnumerator(); it->MoveNext();) ++n;
  return n;
}

bool TOptionsWrapper::GetOptionNumero(Integer numero, String& path, TProprietes::TypeValeurProp& valeur) const {
  Integer n = 0;
  for (auto it = FValeurOptions.GetEnumerator(); it->MoveNext(); ++n)
    if (n == numero) {
      path = it->Courant().PathProp;
      valeur = it->Courant().ValeurProp;
      return true;
    }
  return false;
}

String TOptionsWrapper::GetNomOptionNumero(Integer numero) const {
  String path;
  TProprietes::TypeValeurProp v;
  GetOptionNumero(numero, path, v);
  return path;
}

String TOptionsWrapper::GetDescriptionOptionNumero(Integer numero) const {
  const TAutreInfo* info = Info(GetNomOptionNumero(numero));
  return info ? info->Description : String();
}

String TOptionsWrapper::GetTypeOptionNumero(Integer numero) const {
  static const char16_t* const kNoms[] = {u"Integer", u"Cardinal",   u"Int64", u"Extended", u"STRING",
                                          u"Boolean", u"Proprietes", u"Set",   u"Blob",     u"TDateTime"};
  String path;
  TProprietes::TypeValeurProp v;
  if (!GetOptionNumero(numero, path, v)) return String();
  const TAutreInfo* info = Info(path);
  if (info && !info->StrDuType.empty()) return info->StrDuType;
  return kNoms[static_cast<int>(v.TypeProp())];
}

String TOptionsWrapper::TexteValeur(const String& path, const TProprietes::TypeValeurProp& v) const {
  const TAutreInfo* info = Info(path);
  const std::vector<String> vide;
  const std::vector<String>& noms = info ? info->ListeEnum : vide;
  const auto& c = v.Contenu;
  switch (v.TypeProp()) {
    case K::tvInteger: {
      const Integer i = std::get<0>(c);
      if (!noms.empty() && i >= 0 && static_cast<size_t>(i) < noms.size()) return noms[static_cast<size_t>(i)];
      return Decimal(i);
    }
    case K::tvCardinal: return Decimal(std::get<1>(c));
    case K::tvInt64: return Decimal(std::get<2>(c));
    case K::tvExtended: return FlottantEnTexte(std::get<3>(c));
    case K::tvString: return std::get<4>(c);
    case K::tvBoolean: return std::get<5>(c) ? u"TRUE" : u"FALSE";
    case K::tvProprietes: return u"...";
    case K::tvSet: {
      const auto& s = std::get<7>(c);
      String r;
      if (noms.empty()) {
        TEncodageSetOf::EncoderSetOfEnCHaine(r, s);
        return r;
      }
      for (int i = 0; i <= 255; ++i) {
        if (!s.Contient(static_cast<core::Byte>(i))) continue;
        if (!r.empty()) r += u", ";
        r += static_cast<size_t>(i) < noms.size() ? noms[static_cast<size_t>(i)] : Decimal(i);
      }
      return u"[" + r + u"]";
    }
    case K::tvBlob: return u"Blob";
    case K::tvTDateTime: {
      int a, m, j;
      platform::DecoderDate(std::get<9>(c), a, m, j);
      char b[32];
      std::snprintf(b, sizeof b, "%02d/%02d/%04d", j, m, a);
      return platform::U16(b);
    }
  }
  return String();
}

String TOptionsWrapper::GetValeurOptionNumeroEnChaine(Integer numero) const {
  String path;
  TProprietes::TypeValeurProp v;
  if (!GetOptionNumero(numero, path, v)) return String();
  return TexteValeur(path, v);
}

bool TOptionsWrapper::EstValeurParDefautOptionNumero(Integer numero) const {
  String path;
  TProprietes::TypeValeurProp v;
  if (!GetOptionNumero(numero, path, v) || !FValeursParDefaut.ProprieteExiste(path)) return false;
  return FValeursParDefaut.GetAvecException(path) == v;
}

bool TOptionsWrapper::EditerOptionNumero(Integer numero, void* parent) {
  String path;
  TProprietes::TypeValeurProp v;
  if (!GetOptionNumero(numero, path, v)) return true;
  if (v.TypeProp() == K::tvBoolean) {
    FValeurOptions.Affecter(path, TProprietes::TypeValeurProp(!std::get<5>(v.Contenu)));
    return true;
  }
  if (!FOptionSaisiesDiverses) return true;
  const TAutreInfo* info = Info(path);
  const String caption = u"Modification de " + path + u" (" + GetTypeOptionNumero(numero) + u")";
  if (FOptionSaisiesDiverses->SaisirUneValeurPropriete(v, caption, info ? info->ListeEnum : std::vector<String>{},
                                                       parent))
    FValeurOptions.Affecter(path, v);
  return true;
}

bool TOptionsWrapper::AffecterValeurParDefautAOptionNumero(Integer numero) {
  String path;
  TProprietes::TypeValeurProp v;
  if (!GetOptionNumero(numero, path, v)) return false;
  FValeurOptions.Affecter(path, FValeursParDefaut.GetAvecException(path));
  return true;
}

void TOptionsWrapper::CollecterOptions(const core::TDescriptionType& type, Integer base, const String& prefixe) {
  for (const auto& champ : type.Champs) {
    for (const auto& a : champ.Attributs) {
      if (a.Classe == core::kDeclOption)
        FOpts.push_back({prefixe + champ.Nom, a.Texte, base + champ.Offset, champ.Type ? champ.Type->Taille : 0,
                         champ.Type});
      if (a.Classe == core::kDeclOptionSecrete) FSecretes.push_back(prefixe + champ.Nom);
    }
    if (champ.Type && champ.Type->Genre == core::TTypeKind::tkRecord)
      CollecterOptions(*champ.Type, base + champ.Offset, prefixe + champ.Nom + u".");
  }
}

void TOptionsWrapper::BindParDescription(const TypeInfoOpt& o, void* variable, const void* defaut,
                                         TypeModeLiaison mode) {
  using G = core::TTypeKind;
  using O = core::TOrdType;
  const core::TDescriptionType* t = o.TypeInf;
  if (!t) return;
  if (t->Genre == G::tkEnumeration && t->Nom == u"Boolean") {
    Bind(o.Name, *static_cast<bool*>(variable), mode, o.Descr, *static_cast<const bool*>(defaut));
  } else if (t->Genre == G::tkInteger && t->SousTypeOrdinal == O::otULong) {
    Bind(o.Name, *static_cast<core::Cardinal*>(variable), mode, o.Descr, *static_cast<const core::Cardinal*>(defaut));
  } else if (t->Genre == G::tkInteger && t->SousTypeOrdinal == O::otSLong) {
    Bind(o.Name, *static_cast<Integer*>(variable), mode, o.Descr, *static_cast<const Integer*>(defaut));
  } else if (t->Genre == G::tkUString) {
    Bind(o.Name, *static_cast<String*>(variable), mode, o.Descr, *static_cast<const String*>(defaut));
  } else if (t->Genre == G::tkEnumeration && t->Taille == 1) {
    core::Byte b = static_cast<core::Byte>(t->LireOrdinal(variable));
    BindEnum(o.Name, b, mode, *t, o.Descr, static_cast<core::Byte>(t->LireOrdinal(defaut)));
    t->EcrireOrdinal(variable, b);
  } else if (t->Genre == G::tkSet && t->VersImage && t->TailleImage <= TProprietes::kTailleByteSet) {
    core::Byte image[TProprietes::TypeByteSet::kOctets] = {}, imageDefaut[TProprietes::TypeByteSet::kOctets] = {};
    t->VersImage(variable, image);
    t->VersImage(defaut, imageDefaut);
    TProprietes::TypeByteSet s = TProprietes::TypeByteSet::DepuisOctets(image);
    BindSet(o.Name, s, mode, t, t->TailleImage, o.Descr, TProprietes::TypeByteSet::DepuisOctets(imageDefaut));
    s.VersOctets(image);
    t->DepuisImage(variable, image);
  }
}

}  // namespace app::options
