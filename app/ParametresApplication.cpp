#include "app/ParametresApplication.h"


#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/ExceptionsRTL.h"
#include "platform/Fichiers.h"
#include "platform/FichiersParametres.h"
#include "platform/Texte.h"

namespace app {

namespace fs = std::filesystem;
using core::String;
using core::StringView;

// ---- TPersistanceParametresApplicatif

TPersistanceParametresApplicatif::TPersistanceParametresApplicatif(fs::path f)
    : core::TObjetInterfacable(true), FFichier(std::move(f)) {
  FDocument.CreerRacine(kRacineParametres);
}

bool TPersistanceParametresApplicatif::GetInterfacePropre(const core::TGUID& iid, void** o) {
  return Offrir<IPersistanceParametresApplicatif>(this, iid, o) || core::TObjetInterfacable::GetInterfacePropre(iid, o);
}

bool TPersistanceParametresApplicatif::Charger(bool AMettreDeCote) {
  FMessageChargement.clear();
  FDocument.CreerRacine(kRacineParametres);
  std::error_code ec;
  const fs::file_status nom = fs::symlink_status(FFichier, ec);
  if (nom.type() == fs::file_type::not_found) return true;
  const fs::file_status cible = fs::status(FFichier, ec);
  if (ec || cible.type() != fs::file_type::regular) {
    String raison;
    if (fs::is_symlink(nom) && (cible.type() == fs::file_type::not_found || ec == std::errc::too_many_symbolic_link_levels))
      raison = u"lien symbolique sans cible ou en boucle";
    else if (ec)
      raison = platform::U16(ec.message());
    else
      raison = u"ce n'est pas un fichier";
    FMessageChargement = u"Le fichier de param\u00E8tres \"" + platform::DepuisChemin(FFichier) + u"\" est inaccessible (" +
                         raison + u") ; il n'est pas remplac\u00E9.";
    FFichier.clear();
    return false;
  }
  const platform::ResultatXml r = FDocument.ChargerFichier(FFichier);
  if (r.Ok && !FDocument.Racine().EstNul()) return true;
  const String cause = platform::U16(r.Ok ? std::string("aucun \u00E9l\u00E9ment racine") : r.Message);
  if (!AMettreDeCote) {
    FMessageChargement = u"Le fichier de param\u00E8tres \"" + platform::DepuisChemin(FFichier) + u"\" est illisible (" +
                         cause + u") ; il est laiss\u00E9 tel quel.";
    FDocument.CreerRacine(kRacineParametres);
    FFichier.clear();
    return false;
  }
  const auto cote = platform::MettreDeCote(FFichier);
  FMessageChargement = u"Le fichier de param\u00E8tres \"" + platform::DepuisChemin(FFichier) + u"\" est illisible (" +
                       cause + u") ; " +
                       (cote ? u"il est conserv\u00E9 sous \"" + platform::DepuisChemin(*cote) + u"\"."
                             : String(u"il n'a pas pu \u00EAtre mis de c\u00F4t\u00E9 et ne sera pas remplac\u00E9."));
  FDocument.CreerRacine(kRacineParametres);
  if (!cote) {
    // Never overwrite a file that could not be kept aside.
    FFichier.clear();
  }
  return false;
}

platform::NoeudXml TPersistanceParametresApplicatif::GetNodeRoot() { return FDocument.Racine(); }

bool TPersistanceParametresApplicatif::EcrireFichier() {
  FDerniereErreur.clear();
  if (FFichier.empty()) {
    FDerniereErreur = "the settings file was not readable and could not be put aside";
    return false;
  }
  std::error_code ec;
  fs::create_directories(FFichier.parent_path(), ec);
  return platform::EcrireFichierAtomique(FFichier, FDocument.EnTexteUtf8(false, true), true, FDerniereErreur);
}

platform::NoeudXml TPersistanceParametresApplicatif::Section(StringView nom) {
  return FDocument.Racine().EnfantOuCree(nom);
}

std::optional<String> TPersistanceParametresApplicatif::LireCle(StringView section, StringView cle) {
  const platform::NoeudXml n = FDocument.Racine().Enfant(section).Enfant(cle);
  if (n.EstNul()) return std::nullopt;
  return n.Texte();
}

void TPersistanceParametresApplicatif::EcrireCle(StringView section, StringView cle, StringView valeur) {
  Section(section).EnfantOuCree(cle).FixerTexte(valeur);
}

fs::path CheminFichierParametres(const fs::path& repConfiguration, StringView nomProgramme) {
  return repConfiguration / platform::VersChemin(String(nomProgramme) + u".xcfg");
}

// ---- TParametresServiceNTServeurHttp

namespace {
constexpr char16_t kSectionServiceNT[] = u"PARAMETRESSERVICENT";
constexpr char16_t kCleAdresse[] = u"ADRESSEIPSERVEUR";
constexpr char16_t kClePort[] = u"PORTTCPSERVEUR";
constexpr char16_t kCleMotDePasse[] = u"MOTDEPASSE";
constexpr char16_t kCleFichierCleLien[] = u"FICHIERCLELIEN";
constexpr char16_t kSectionClientRiche[] = u"PARAMETRESCONNEXIONCLIENTRICHE";
constexpr char16_t kCleNomServeur[] = u"NOMSERVEUR";
constexpr char16_t kCleAdresseExterne[] = u"ADRESSEEXTERNE";
constexpr char16_t kClePortExterne[] = u"PORTEXTERNE";
constexpr char16_t kCleFichierInstalleur[] = u"FICHIERINSTALLEUR";

// Rewrites one section from scratch, keys in a fixed order.
bool RemplacerSection(TPersistanceParametresApplicatif& p, StringView section,
                      std::initializer_list<std::pair<StringView, String>> cles) {
  platform::NoeudXml racine = p.GetNodeRoot();
  racine.SupprimerEnfant(racine.Enfant(section));
  platform::NoeudXml s = racine.AjouterEnfant(section);
  for (const auto& [cle, valeur] : cles) s.AjouterEnfant(cle).FixerTexte(valeur);
  return p.EcrireFichier();
}
}  // namespace

TParametresServiceNTServeurHttp::TParametresServiceNTServeurHttp(core::TRef<TPersistanceParametresApplicatif> p)
    : core::TObjetInterfacable(true), FPersistance(std::move(p)) {
  LireParametres();
}

bool TParametresServiceNTServeurHttp::GetInterfacePropre(const core::TGUID& iid, void** o) {
  return Offrir<IParametresServiceNTServeurHttp>(this, iid, o) || core::TObjetInterfacable::GetInterfacePropre(iid, o);
}

void TParametresServiceNTServeurHttp::LireParametres() {
  FAdresseIPServeur = FPersistance->LireCle(kSectionServiceNT, kCleAdresse).value_or(u"");
  FPortTCPServeur = FPersistance->LireCle(kSectionServiceNT, kClePort).value_or(u"");
  FFichierCleLien = FPersistance->LireCle(kSectionServiceNT, kCleFichierCleLien).value_or(u"");
  FMotDePasse = {};
  if (auto h = FPersistance->LireCle(kSectionServiceNT, kCleMotDePasse)) {
    try {
      FMotDePasse = core::HexaVersMotDePasseCrypte(*h);
    } catch (const core::EConvertError&) {
      // Unreadable: the empty password, as when the key is absent.
    }
  }
}

bool TParametresServiceNTServeurHttp::EcrireParametres() {
  return RemplacerSection(*FPersistance, kSectionServiceNT,
                          {{kCleAdresse, FAdresseIPServeur}, {kClePort, FPortTCPServeur}, {kCleMotDePasse, core::MotDePasseCrypteVersHexa(FMotDePasse)},
                           {kCleFichierCleLien, FFichierCleLien}});
}

bool TParametresServiceNTServeurHttp::SetAdresseIPServeur(StringView v) {
  FAdresseIPServeur = v;
  return EcrireParametres();
}

bool TParametresServiceNTServeurHttp::SetPortTCPServeur(StringView v) {
  FPortTCPServeur = v;
  return EcrireParametres();
}

bool TParametresServiceNTServeurHttp::SetMotDePasse(const TypeMotDePasseCrypte& v) {
  FMotDePasse = v;
  return EcrireParametres();
}

bool TParametresServiceNTServeurHttp::SetFichierCleLien(StringView v) {
  FFichierCleLien = v;
  return EcrireParametres();
}

// ---- TParametresConnexionClientRiche

TParametresConnexionClientRiche::TParametresConnexionClientRiche(core::TRef<TPersistanceParametresApplicatif> p)
    : core::TObjetInterfacable(true), FPersistance(std::move(p)) {
  LireParametres();
}

void TParametresConnexionClientRiche::LireParametres() {
  FNomServeur = FPersistance->LireCle(kSectionClientRiche, kCleNomServeur).value_or(u"");
  FAdresseExterne = FPersistance->LireCle(kSectionClientRiche, kCleAdresseExterne).value_or(u"");
  FPortExterne = FPersistance->LireCle(kSectionClientRiche, kClePortExterne).value_or(u"");
  FFichierInstalleur = FPersistance->LireCle(kSectionClientRiche, kCleFichierInstalleur).value_or(u"");
}

bool TParametresConnexionClientRiche::EcrireParametres() {
  return RemplacerSection(*FPersistance, kSectionClientRiche,
                          {{kCleNomServeur, FNomServeur},
                           {kCleAdresseExterne, FAdresseExterne},
                           {kClePortExterne, FPortExterne},
                           {kCleFichierInstalleur, FFichierInstalleur}});
}

bool TParametresConnexionClientRiche::SetNomServeur(StringView v) {
  FNomServeur = v;
  return EcrireParametres();
}
bool TParametresConnexionClientRiche::SetAdresseExterne(StringView v) {
  FAdresseExterne = v;
  return EcrireParametres();
}
bool TParametresConnexionClientRiche::SetPortExterne(StringView v) {
  FPortExterne = v;
  return EcrireParametres();
}
bool TParametresConnexionClientRiche::SetFichierInstalleur(StringView v) {
  FFichierInstalleur = v;
  return EcrireParametres();
}

// ---- TFichierMDPSPRPourServiceNT

bool TFichierMDPSPRPourServiceNT::GetInterfacePropre(const core::TGUID& iid, void** o) {
  return Offrir<IFichierMDPSPRPourServiceNT>(this, iid, o) || core::TObjetInterfacable::GetInterfacePropre(iid, o);
}

bool TFichierMDPSPRPourServiceNT::Lire(TypeMotDePasseCrypte& m) {
  std::FILE* f = std::fopen(FFichier.c_str(), "rbe");
  if (!f) return false;
  TypeMotDePasseCrypte lu;
  const size_t n = std::fread(lu.FValeurCryptee.data(), 1, lu.FValeurCryptee.size(), f);
  std::fclose(f);
  std::error_code ec;
  fs::remove(FFichier, ec);
  if (n != lu.FValeurCryptee.size()) return false;
  m = lu;
  return true;
}

bool TFichierMDPSPRPourServiceNT::Ecrire(const TypeMotDePasseCrypte& m, std::string& erreur) {
  std::error_code ec;
  fs::create_directories(FFichier.parent_path(), ec);
  return platform::EcrireFichierAtomique(FFichier, std::string_view(reinterpret_cast<const char*>(m.FValeurCryptee.data()), m.FValeurCryptee.size()), true, erreur);
}

}  // namespace app
