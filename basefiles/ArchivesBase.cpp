#include "basefiles/ArchivesBase.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cmath>
#include <fstream>

#include "app/ConfigurationFichierExterne.h"
#include "app/ListeNetBases.h"
#include "core/DictionnaireExtensions.h"
#include "core/InterfacesApplication.h"
#include "core/Traduction.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresVLQ_Propriete.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Photo.h"
#include "model/queries/RequetesVisu_Eleve.h"
#include "model/queries/RequetesVisu_Personnel.h"
#include "model/queries/RequetesVisu_Professeur.h"
#include "model/shared/GestionBaseUtilisateurs.h"
#include "objectdb/FichiersBase.h"
#include "objectdb/NetBase.h"
#include "platform/Crypto.h"
#include "platform/Fichiers.h"
#include "platform/Horloge.h"
#include "platform/FichiersParametres.h"
#include "platform/Jpeg.h"
#include "platform/Texte.h"
#include "platform/Zip.h"
#include "services/product/ExceptionFichierExistant.h"
#include "services/product/ImplServiceVlq_FichiersHebergement.h"

namespace basefiles {

namespace fs = std::filesystem;
using core::Cardinal;
using platform::U16;
using platform::U8;

namespace {

constexpr char kDescriptif[] = "ContenuArchive.xml";

String Minuscules(String S) {
  for (auto& c : S)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return S;
}

bool EgalSansCasseAscii(const std::string& A, const std::string& B) {
  return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

platform::NoeudXml RacineParametres() {
  auto p = core::TSingletonDictionnaireExtensions::GetExtension<core::IPersistanceParametresApplicatif>(
      core::IPersistanceParametresApplicatif::IID);
  return p ? p->GetNodeRoot() : platform::NoeudXml();
}

void Journaliser(core::StringView APriorite, const String& ADetail) {
  core::AjouterEvenementJournaux(u"Base", APriorite, 0, ADetail, u"Extraction d'archive");
}

}  // namespace

// ---- limits -------------------------------------------------------------------

TLimitesExtraction TLimitesExtraction::DepuisParametres() {
  TLimitesExtraction l;
  const platform::NoeudXml racine = RacineParametres();
  const platform::NoeudXml section = racine ? racine.Enfant(kSection) : platform::NoeudXml();
  if (!section) return l;
  auto lire = [&](const char16_t* ACle, uint64_t& AValeur) {
    const platform::NoeudXml n = section.Enfant(ACle);
    if (!n) return;
    const std::string t = U8(n.Texte());
    char* fin = nullptr;
    const unsigned long long v = std::strtoull(t.c_str(), &fin, 10);
    if (!t.empty() && fin && *fin == 0 && v > 0) AValeur = v;
  };
  lire(kCleNombreMaxEntrees, l.NombreMaxEntrees);
  lire(kCleTailleMaxExtraite, l.TailleMaxExtraite);
  lire(kCleTailleMaxMemoire, l.TailleMaxMemoire);
  lire(kCleRatioMax, l.RatioMax);
  return l;
}

void LeverLimiteDepassee(const char16_t* ACle, uint64_t AValeur) {
  String modele = core::Traduire(u"VlqArchiveLimiteDepassee");
  if (modele.empty()) modele = u"L'archive dépasse la limite %s (%s) : elle n'est pas extraite";
  core::CreerRef<core::TErreur>(core::FormaterMessage(modele, {String(ACle), U16(std::to_string(AValeur))}))
      ->DeclencherException();
  throw core::EResultat(String(ACle));  // not reached
}

std::optional<std::vector<std::string>> CheminArchiveSur(const std::string& ANom) {
  if (ANom.empty() || ANom.front() == '/' || ANom.front() == '\\') return std::nullopt;
  std::vector<std::string> r;
  std::string c;
  auto finir = [&]() {
    if (c == "..") return false;
    if (!c.empty() && c != ".") r.push_back(c);
    c.clear();
    return true;
  };
  for (unsigned char x : ANom) {
    if (x < 0x20 || x == 0x7f || x == ':') return std::nullopt;
    if (x == '/' || x == '\\') {
      if (!finir()) return std::nullopt;
    } else {
      c.push_back(static_cast<char>(x));
    }
  }
  if (!finir() || r.empty()) return std::nullopt;
  return r;
}

// ---- errors -------------------------------------------------------------------------

String TErreurExtracteurArchiveIdent::GetMessage() {
  return u"Le contenu de l'archive ne correspond pas à la base courante";
}
String TErreurExtracteurArchiveNumeroHebergement::GetMessage() {
  return u"Le numéro saisi lors de la génération des fichiers  n'est pas compatible avec votre n° d'hébergement.";
}
String TErreurExtracteurArchiveInconnu::GetMessage() { return u"Le contenu du fichier est corrompu"; }

void DeclarerErreursExtracteurArchive() {
  core::TObjetSerialisable::Declarer<TErreurExtracteurArchiveIdent>();
  core::TObjetSerialisable::Declarer<TErreurExtracteurArchiveNumeroHebergement>();
  core::TObjetSerialisable::Declarer<TErreurExtracteurArchiveInconnu>();
}

namespace {
const bool kErreursDeclarees = (DeclarerErreursExtracteurArchive(), true);
}  // namespace

void LeverArchiveCorrompue() {
  core::CreerRef<TErreurExtracteurArchiveInconnu>()->DeclencherException();
  throw core::EResultat(String(u"Le contenu du fichier est corrompu"));  // not reached
}

// ---- zipper -------------------------------------------------------------------------

namespace {
[[noreturn]] void LeverTypeNonGere() { throw core::EResultat(String(u"Type d'archive non géré")); }
bool EstZip(TypeArchiveAb T) {
  return T == TypeArchiveAb::atZip || T == TypeArchiveAb::atSelfExtZip || T == TypeArchiveAb::atSpannedZip;
}
}  // namespace

TKxAbZipper::~TKxAbZipper() = default;

void TKxAbZipper::OuvrirArchive(core::TStream& AStream) {
  FArchive.reset();
  if (!EstZip(FType)) LeverTypeNonGere();
  FStream = &AStream;
  FNomFichier = u"ArchiveStream";
  FArchive = platform::ArchiveZipEcriture::CreerEnMemoire();
  if (!FArchive) throw core::EResultat(String(u"Archive impossible à créer en mémoire"));
}

void TKxAbZipper::SetFileName(const String& ANom, bool APrive) {
  FArchive.reset();
  if (!EstZip(FType)) LeverTypeNonGere();
  FStream = nullptr;
  FNomFichier = ANom;
  std::string raison;
  FArchive = platform::ArchiveZipEcriture::Creer(platform::VersChemin(ANom), &raison, APrive);
  if (!FArchive) throw core::EResultat(U16("Archive impossible à créer : " + raison));
}

void TKxAbZipper::Sauver() {
  if (!FArchive) throw core::EResultat(String(u"Aucune archive ouverte"));
  bool ok;
  if (FStream) {
    const std::optional<std::string> octets = FArchive->FermerEnMemoire();
    ok = octets.has_value();
    if (ok) {
      FStream->SetSize(0);
      FStream->SetPosition(0);
      FStream->WriteBuffer(octets->data(), static_cast<int64_t>(octets->size()));
      FStream->SetPosition(0);
    }
  } else {
    ok = FArchive->Fermer();
  }
  FArchive.reset();
  if (!ok) throw core::EResultat(u"Erreur d'écriture de l'archive " + FNomFichier);
}

void TKxAbZipper::Fermer() {
  if (!FArchive) return;
  // Not saved: a build that failed leaves no file behind.
  FArchive.reset();
  if (!FStream && !FNomFichier.empty()) {
    std::error_code e;
    fs::remove(platform::VersChemin(FNomFichier), e);
  }
}

TKxAbUnZipper::~TKxAbUnZipper() = default;

void TKxAbUnZipper::OuvrirArchive(core::TStream& AStreamArchive) {
  Fermer();
  if (!EstZip(FType)) LeverTypeNonGere();
  if (AStreamArchive.GetSize() <= 0) throw core::EResultat(String(u"Flux d'archive incorrect"));
  AStreamArchive.SetPosition(0);
  const uint8_t* octets = AStreamArchive.Octets();
  if (!octets) {
    FCopie.resize(static_cast<size_t>(AStreamArchive.GetSize()));
    AStreamArchive.ReadBuffer(FCopie.data(), static_cast<int64_t>(FCopie.size()));
    octets = FCopie.data();
  }
  FArchive = platform::ArchiveZipLecture::OuvrirMemoire(octets, static_cast<size_t>(AStreamArchive.GetSize()));
  if (!FArchive) LeverArchiveCorrompue();
}

void TKxAbUnZipper::OuvrirFichier(const String& ANomArchive) {
  Fermer();
  if (!EstZip(FType)) LeverTypeNonGere();
  FArchive = platform::ArchiveZipLecture::Ouvrir(platform::VersChemin(ANomArchive));
  if (!FArchive) LeverArchiveCorrompue();
}

void TKxAbUnZipper::Fermer() {
  FArchive.reset();
  FCopie.clear();
}

// ---- compressor ---------------------------------------------------------------------

namespace {
String AvecExtensionZip(const String& ANom) {
  std::string ext = fs::path(U8(ANom)).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return ext == ".ZIP" ? ANom : ANom + u".zip";
}

bool FichierRegulier(const fs::path& P) {
  std::error_code e;
  return fs::symlink_status(P, e).type() == fs::file_type::regular;
}
}  // namespace

void TCompresseurAbZipper::DefinirNomFichierZip(const String& ANomFichierZip) {
  FZipper->SetFileName(AvecExtensionZip(ANomFichierZip), FPrive);
}

void TCompresseurAbZipperVlq::DefinirNomFichierZip(const String& ANomFichierZip) {
  const String ext = platform::DepuisChemin(fs::path(U8(ANomFichierZip)).extension());
  if (ext.find(u".H") != String::npos)
    FZipper->SetFileName(ANomFichierZip, FPrive);
  else
    TCompresseurAbZipper::DefinirNomFichierZip(ANomFichierZip);
}

std::string TCompresseurAbZipper::NomEntree(const String& ANomFichier, bool AAvecBaseDirectory) const {
  String n = ANomFichier;
  if (AAvecBaseDirectory && !FBaseDirectory.empty() && n.size() >= FBaseDirectory.size()) n = n.substr(FBaseDirectory.size());
  std::string r = U8(n);
  std::replace(r.begin(), r.end(), '\\', '/');
  while (!r.empty() && r.front() == '/') r.erase(0, 1);
  return r;
}

bool TCompresseurAbZipper::AjouterFichier(const String& ANomFichier, bool AAvecBaseDirectory,
                                          const String& ANomFichierDisque) {
  const fs::path disque = platform::VersChemin(ANomFichierDisque.empty() ? ANomFichier : ANomFichierDisque);
  if (!FZipper->Archive() || !FichierRegulier(disque)) return false;
  return FZipper->Archive()->AjouterFichier(NomEntree(ANomFichier, AAvecBaseDirectory), disque);
}

bool TCompresseurAbZipper::AjouterFichierDepuisStream(const String& ANomFichier, core::TStream& AStream,
                                                      bool AAvecBaseDirectory) {
  if (!FZipper->Archive()) return false;
  std::vector<uint8_t> donnees(static_cast<size_t>(AStream.GetSize()));
  AStream.SetPosition(0);
  if (!donnees.empty()) AStream.ReadBuffer(donnees.data(), static_cast<int64_t>(donnees.size()));
  return FZipper->Archive()->AjouterDonnees(NomEntree(ANomFichier, AAvecBaseDirectory), std::move(donnees));
}

int TCompresseurAbZipper::AjouterFichiersAvecFiltre(const String& ARepertoire, const String& AFiltre,
                                                    bool AAvecBaseDirectory) {
  String rep = ARepertoire;
  if (!FBaseDirectory.empty() && rep.find(FBaseDirectory) == String::npos)
    rep = platform::DepuisChemin(platform::VersChemin(FBaseDirectory) / platform::VersChemin(ARepertoire));
  std::string ext;
  const std::string filtre = U8(AFiltre);
  if (filtre != "*.*" && filtre.size() > 1 && filtre[0] == '*') ext = filtre.substr(1);
  std::vector<fs::path> fichiers;
  std::error_code e;
  const fs::path racine = platform::VersChemin(rep);
  if (fs::symlink_status(racine, e).type() != fs::file_type::directory) return 0;
  // Links are neither followed nor added: only regular files below the folder.
  for (fs::recursive_directory_iterator it(racine, fs::directory_options::none, e), fin; !e && it != fin;
       it.increment(e)) {
    const std::string nom = it->path().filename().string();
    const auto type = it->symlink_status(e).type();
    if (type == fs::file_type::directory) {
      if (!nom.empty() && nom[0] == '.') it.disable_recursion_pending();
      continue;
    }
    if (type != fs::file_type::regular) continue;
    if (!ext.empty() && !(nom.size() >= ext.size() && EgalSansCasseAscii(nom.substr(nom.size() - ext.size()), ext)))
      continue;
    fichiers.push_back(it->path());
  }
  std::sort(fichiers.begin(), fichiers.end());
  if (FProgression) FProgression->SetValeurMax(static_cast<Cardinal>(fichiers.size()));
  int ajoutes = 0;
  for (const fs::path& f : fichiers) {
    const String nom = platform::DepuisChemin(f);
    if (AjouterFichier(nom, AAvecBaseDirectory, nom)) {
      ++ajoutes;
      ++FNombreFichiersArchives;
      if (FProgression) FProgression->Progresser(1);
    }
  }
  return ajoutes;
}

void TCompresseurAbZipper::SetProgression(core::TRef<core::IProgression> AProgression) {
  FProgression = std::move(AProgression);
  if (!FProgression) return;
  FProgression->SetValeurMin(0);
  FProgression->SetValeur(0);
}

// ---- descriptor ---------------------------------------------------------------------

TNoeudDescriptif& TNoeudDescriptif::Ajouter(String ANom) {
  Enfants.push_back(TNoeudDescriptif{std::move(ANom), {}, {}});
  return Enfants.back();
}

void TNoeudDescriptif::FixerAttribut(const String& ANom, const String& AValeur) {
  for (auto& a : Attributs)
    if (a.first == ANom) {
      a.second = AValeur;
      return;
    }
  Attributs.emplace_back(ANom, AValeur);
}

namespace {
void Echapper(const std::string& S, std::string& O) {
  for (char c : S) switch (c) {
      case '&': O += "&amp;"; break;
      case '<': O += "&lt;"; break;
      case '>': O += "&gt;"; break;
      case '"': O += "&quot;"; break;
      case '\t': O += "&#9;"; break;
      case '\n': O += "&#10;"; break;
      case '\r': O += "&#13;"; break;
      default: O += c;
    }
}
void Ecrire(const TNoeudDescriptif& N, int ANiveau, std::string& O) {
  O.append(static_cast<size_t>(ANiveau) * 4, ' ');
  O += '<';
  O += U8(N.Nom);
  for (const auto& [nom, valeur] : N.Attributs) {
    O += ' ';
    O += U8(nom);
    O += "=\"";
    Echapper(U8(valeur), O);
    O += '"';
  }
  if (N.Enfants.empty()) {
    O += "/>\n";
    return;
  }
  O += ">\n";
  for (const auto& e : N.Enfants) Ecrire(e, ANiveau + 1, O);
  O.append(static_cast<size_t>(ANiveau) * 4, ' ');
  O += "</" + U8(N.Nom) + ">\n";
}
}  // namespace

std::string TNoeudDescriptif::EnTexte() const {
  std::string o = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
  Ecrire(*this, 0, o);
  return o;
}

// ---- places: construction -----------------------------------------------------------

TNoeudDescriptif* TEmplacementAArchiver::AjouterAuDescriptif(TNoeudDescriptif& APere) {
  return &APere.Ajouter(GetNomEmplacement());
}

TEmplacementAArchiver_Base::TEmplacementAArchiver_Base(String ANomBase, Cardinal AIdentificateur,
                                                       std::vector<String> AExtensionsIgnorees,
                                                       bool AAvecFichiersUtilisateurs, objectdb::TNetBase* ANetBase)
    : FNomBase(std::move(ANomBase)),
      FIdentificateurBase(AIdentificateur),
      FExtensionsIgnorees(std::move(AExtensionsIgnorees)),
      FAvecFichiersUtilisateurs(AAvecFichiersUtilisateurs),
      FNetBase(ANetBase) {}

void TEmplacementAArchiver_Base::AjouterALArchive(TCompresseurAbZipper& ACompresseur) {
  const fs::path base = platform::VersChemin(FNomBase);
  String dossier = platform::DepuisChemin(base.parent_path());
  if (!dossier.empty() && dossier.back() != u'/') dossier += u'/';
  ACompresseur.FBaseDirectory = dossier;
  bool ok;
  if (FNetBase && !FNetBase->NomBase().empty() && FNetBase->NomBase() == FNomBase) {
    core::LeverSiErreur(FNetBase->EcrireBase(nullptr));
    ok = FNetBase->ZipperBase(ACompresseur, FExtensionsIgnorees, FAvecFichiersUtilisateurs, true);
  } else {
    ok = objectdb::ZipperFichiersBase(FNomBase, FExtensionsIgnorees, FAvecFichiersUtilisateurs, true, ACompresseur);
  }
  if (!ok) throw objectdb::EExceptionNet(u"Les fichiers de la base " + FNomBase + u" ne peuvent être archivés");
  FElementsDansArchive = true;
}

TNoeudDescriptif* TEmplacementAArchiver_Base::AjouterAuDescriptif(TNoeudDescriptif& APere) {
  TNoeudDescriptif& n = APere.Ajouter(GetNomEmplacement());
  n.FixerAttribut(u"Emplacement", platform::DepuisChemin(platform::VersChemin(FNomBase).stem()));
  n.FixerAttribut(u"Identificateur", U16(std::to_string(FIdentificateurBase)));
  return &n;
}

void TEmplacementAArchiverDossier::AjouterALArchive(TCompresseurAbZipper& ACompresseur) {
  const fs::path dossier = platform::VersChemin(FRacine) / platform::VersChemin(FSousRepertoire);
  std::error_code e;
  if (fs::symlink_status(dossier, e).type() != fs::file_type::directory) return;
  String racine = platform::DepuisChemin(platform::VersChemin(FRacine));
  if (!racine.empty() && racine.back() != u'/') racine += u'/';
  ACompresseur.FBaseDirectory = racine;
  FElementsDansArchive =
      ACompresseur.AjouterFichiersAvecFiltre(platform::DepuisChemin(dossier), u"*.*", true) > 0;
}

TNoeudDescriptif* TEmplacementAArchiverDossier::AjouterAuDescriptif(TNoeudDescriptif& APere) {
  if (!FElementsDansArchive) return nullptr;
  TNoeudDescriptif& n = APere.Ajouter(FNom);
  String s = FSousRepertoire;
  std::replace(s.begin(), s.end(), u'/', u'\\');
  n.FixerAttribut(u"Emplacement", s);
  return &n;
}

std::unique_ptr<TEmplacementAArchiver> CreerEmplacementDossier(const String& ANom, Cardinal AId) {
  using C = app::TConfigurationFichierExterneVlq;
  String racine, sous;
  if (ANom == u"Courriers") {
    racine = C::GetRepertoireRacinePrincipalCourrier();
    sous = C::GetSousRepertoireCourrier();
  } else if (ANom == u"Archives") {
    racine = C::GetRepertoireRacinePrincipalArchiveCourrier();
    sous = C::GetSousRepertoireArchiveCourrier(AId);
  } else if (ANom == u"DocJoints") {
    racine = C::GetRepertoireRacinePrincipalDocumentJoint();
    sous = C::GetSousRepertoireDocumentJoint(AId);
  } else if (ANom == u"DocJointEtablissement") {
    racine = C::GetRepertoireRacinePrincipalDocJointEtablissement();
    sous = C::GetSousRepertoireDocJointEtablissement(AId);
  } else if (ANom == u"InternetCategorie") {
    racine = C::GetRepertoireRacinePrincipalInternetCategorie();
    sous = C::GetSousRepertoireInternetCategorie(AId);
  } else {
    return nullptr;
  }
  std::replace(sous.begin(), sous.end(), u'\\', u'/');
  auto p = std::make_unique<TEmplacementAArchiverDossier>(ANom, racine, sous);
  p->SetDestinationExtraction(racine);
  return p;
}

void TEmplacementAArchiver_JournalEvenement::AjouterALArchive(TCompresseurAbZipper& ACompresseur) {
  const auto journaux = core::GetJournauxEvenements();
  if (!journaux) return;
  const fs::path f = journaux->NomFichierJournal(0);
  if (f.empty() || !FichierRegulier(f)) return;
  FRepertoireJournalEvenement = platform::DepuisChemin(f.parent_path());
  FNomFichier = platform::DepuisChemin(f.filename());
  ACompresseur.FBaseDirectory = FRepertoireJournalEvenement + u"/";
  core::TMemoryStream flux(std::vector<uint8_t>(journaux->ContenuJournal(0).begin(), journaux->ContenuJournal(0).end()));
  FElementsDansArchive = ACompresseur.AjouterFichierDepuisStream(platform::DepuisChemin(f), flux, true);
}

TNoeudDescriptif* TEmplacementAArchiver_JournalEvenement::AjouterAuDescriptif(TNoeudDescriptif& APere) {
  if (!FElementsDansArchive) return nullptr;
  TNoeudDescriptif& n = APere.Ajouter(GetNomEmplacement());
  n.FixerAttribut(u"Emplacement", FNomFichier);
  return &n;
}

namespace {
// The registered users-base manager's name and content, asked when archived.
bool ProfilsDuGestionnaire(String& ANom, std::vector<uint8_t>& AOctets) {
  const auto gestion = core::TSingletonDictionnaireExtensions::GetExtension<model::shared::IGestionBaseUtilisateurs>(
      model::shared::IGestionBaseUtilisateurs::IID);
  if (!gestion || !gestion->FluxBaseUtilisateurs(AOctets)) return false;
  ANom = gestion->NomFichierBaseUtilisateurs();
  return true;
}
}  // namespace

TEmplacementAArchiver_Profils::TEmplacementAArchiver_Profils(TFournisseur AFournisseur)
    : FFournisseur(AFournisseur ? std::move(AFournisseur) : TFournisseur(&ProfilsDuGestionnaire)) {
  FDestinationExtraction = kDestinationStream;
}

void TEmplacementAArchiver_Profils::AjouterALArchive(TCompresseurAbZipper& ACompresseur) {
  if (!FFournisseur) return;
  String nom;
  std::vector<uint8_t> octets;
  if (!FFournisseur(nom, octets)) return;
  if (!nom.empty()) FNomFichierProfil = platform::DepuisChemin(platform::VersChemin(nom).filename());
  core::TMemoryStream flux(std::move(octets));
  FElementsDansArchive = ACompresseur.AjouterFichierDepuisStream(FNomFichierProfil, flux, false);
  // The stored passwords stay only in the archive.
  if (!flux.Donnees().empty()) platform::EffacerSecret(flux.Donnees().data(), flux.Donnees().size());
}

TNoeudDescriptif* TEmplacementAArchiver_Profils::AjouterAuDescriptif(TNoeudDescriptif& APere) {
  if (!FElementsDansArchive) return nullptr;
  TNoeudDescriptif& n = APere.Ajouter(GetNomEmplacement());
  n.FixerAttribut(u"Emplacement", FNomFichierProfil);
  return &n;
}

// ---- photos -------------------------------------------------------------------------

namespace {
using model::queries::TypeGenreRessourcePhoto;
constexpr TypeGenreRessourcePhoto kGenresPhoto[3] = {TypeGenreRessourcePhoto::PHOTO_Eleve,
                                                     TypeGenreRessourcePhoto::PHOTO_Professeur,
                                                     TypeGenreRessourcePhoto::PHOTO_Personnel};
constexpr int64_t kTailleMaxPhoto = 40960;
constexpr int kHauteurMaxPhoto = 300, kLargeurMaxPhoto = 233;

String SansSeparateurs(String S) {
  for (auto& c : S)
    if (c == u'/' || c == u'\\' || c < 0x20 || c == 0x7f) c = u'_';
  return S;
}
}  // namespace

String NomPhotoNommee(const String& ANom, const String& APrenom) {
  return Minuscules(SansSeparateurs(ANom) + u"." + SansSeparateurs(APrenom) + u".jpg");
}

TEmplacementAArchiver_Photos::TEmplacementAArchiver_Photos(model::queries::TBaseXiVlq* ABase, bool ANommees,
                                                           core::Integer ARangBase)
    : FBaseXiVLQ(ABase), FNommees(ANommees), FRangBase(ARangBase) {
  const char16_t* noms[3] = {u"Eleve", u"Professeur", u"Personnel"};
  for (int i = 0; i < 3; ++i) FDetailRessources[i].NoeudRessource = noms[i];
  if (auto l = model::queries::LocalisationPersistancePhoto()) {
    FRacine = l->GetRepertoireRacinePhotos();
    FDestinationExtraction = FRacine;
  }
}

void TEmplacementAArchiver_Photos::Initialiser() {
  for (auto& d : FDetailRessources) d.PhotosDansArchive = false;
}

bool TEmplacementAArchiver_Photos::AjouterPhoto(TCompresseurAbZipper& ACompresseur, const String& AEntree,
                                                const String& AFichier) {
  try {
    const fs::path f = platform::VersChemin(AFichier);
    std::error_code e;
    const auto taille = fs::file_size(f, e);
    if (e || !FichierRegulier(f)) return false;
    if (static_cast<int64_t>(taille) <= kTailleMaxPhoto) return ACompresseur.AjouterFichier(AEntree, true, AFichier);
    if (static_cast<int64_t>(taille) > platform::kTailleMaxJpeg) return false;
    std::string octets;
    if (!platform::LireFichier(f, octets) || !ReduireJPEG(octets, kHauteurMaxPhoto, kLargeurMaxPhoto, kTailleMaxPhoto))
      return false;
    core::TMemoryStream flux(std::vector<uint8_t>(octets.begin(), octets.end()));
    return ACompresseur.AjouterFichierDepuisStream(AEntree, flux, true);
  } catch (...) {
    return false;
  }
}

void TEmplacementAArchiver_Photos::AjouterALArchive(TCompresseurAbZipper& ACompresseur) {
  const auto localisation = model::queries::LocalisationPersistancePhoto();
  if (!localisation) return;
  String racine = localisation->GetRepertoireRacinePhotos();
  if (!racine.empty() && racine.back() != u'/') racine += u'/';
  ACompresseur.FBaseDirectory = racine;
  for (int i = 0; i < 3; ++i) {
    const String dossier = localisation->GetRepertoirePhotos({true, FRangBase}, kGenresPhoto[i]);
    if (!FNommees || !FBaseXiVLQ) {
      std::error_code e;
      if (fs::symlink_status(platform::VersChemin(dossier), e).type() == fs::file_type::directory)
        FDetailRessources[i].PhotosDansArchive = ACompresseur.AjouterFichiersAvecFiltre(dossier, u"*.jpg", true) > 0;
      continue;
    }
    FDetailRessources[i].Nomenclature = u"Nom;Prenom";
    auto* requetes = FBaseXiVLQ->RequetesPhoto();
    objectdb::TXiClientServeur_* table = nullptr;
    model::queries::IRequetesVisuIndividuMessage* visu = nullptr;
    switch (i) {
      case 0: table = FBaseXiVLQ->XiEleve(); visu = FBaseXiVLQ->RequetesVisuEleve(); break;
      case 1: table = FBaseXiVLQ->XiProfesseur(); visu = FBaseXiVLQ->RequetesVisuProfesseur(); break;
      default: table = FBaseXiVLQ->XiPersonnel(); visu = FBaseXiVLQ->RequetesVisuPersonnel(); break;
    }
    if (!table || !visu || !requetes) continue;
    const auto prenom = i == 0 ? model::queries::TypeModeNomEtPrenom::MNP_Prenoms : model::queries::TypeModeNomEtPrenom::MNP_Prenom;
    for (Cardinal n : table->NumerosArticles()) {
      String fichier;
      try {
        fichier = requetes->GetNomFichierPhoto(kGenresPhoto[i], n);
      } catch (...) {
        continue;
      }
      if (!FichierRegulier(platform::VersChemin(fichier))) continue;
      const String nom = NomPhotoNommee(visu->StrNomEtPrenom(n, model::queries::TypeModeNomEtPrenom::MNP_Nom),
                                        visu->StrNomEtPrenom(n, prenom));
      const String entree = platform::DepuisChemin(platform::VersChemin(fichier).parent_path() / platform::VersChemin(nom));
      if (AjouterPhoto(ACompresseur, entree, fichier)) {
        FDetailRessources[i].PhotosDansArchive = true;
        ++ACompresseur.FNombreFichiersArchives;
      }
    }
  }
}

TNoeudDescriptif* TEmplacementAArchiver_Photos::AjouterAuDescriptif(TNoeudDescriptif& APere) {
  if (std::none_of(std::begin(FDetailRessources), std::end(FDetailRessources),
                   [](const TypeDetailRessource& d) { return d.PhotosDansArchive; }))
    return nullptr;
  const auto localisation = model::queries::LocalisationPersistancePhoto();
  TNoeudDescriptif& n = APere.Ajouter(GetNomEmplacement());
  if (FNommees) n.FixerAttribut(u"Delimiteur", u".");
  for (int i = 0; i < 3; ++i) {
    if (!FDetailRessources[i].PhotosDansArchive) continue;
    TNoeudDescriptif& k = n.Ajouter(FDetailRessources[i].NoeudRessource);
    String dossier = localisation ? localisation->GetRepertoirePhotos({true, FRangBase}, kGenresPhoto[i]) : String();
    const String racine = localisation ? localisation->GetRepertoireRacinePhotos() : String();
    const auto p = Minuscules(dossier).find(Minuscules(racine));
    if (!racine.empty() && p != String::npos) dossier.erase(p, racine.size());
    while (!dossier.empty() && (dossier.front() == u'/' || dossier.front() == u'\\')) dossier.erase(0, 1);
    std::replace(dossier.begin(), dossier.end(), u'/', u'\\');
    k.FixerAttribut(u"Emplacement", dossier);
    if (FNommees) k.FixerAttribut(u"Nomenclature", FDetailRessources[i].Nomenclature);
  }
  return &n;
}

void RedimensionnerBitmap(const TImageRGB& S, TImageRGB& C) {
  C.Pixels.assign(static_cast<size_t>(C.Largeur) * C.Hauteur * 3, 0);
  if (!S.Largeur || !S.Hauteur || !C.Largeur || !C.Hauteur) return;
  const double rx = static_cast<double>(C.Largeur) / S.Largeur, ry = static_cast<double>(C.Hauteur) / S.Hauteur;
  if (rx >= 1 || ry >= 1) {
    // Stretched onto the whole target (nearest source pixel).
    for (uint32_t y = 0; y < C.Hauteur; ++y) {
      const uint32_t sy = std::min<uint32_t>(S.Hauteur - 1, static_cast<uint32_t>(y / ry));
      for (uint32_t x = 0; x < C.Largeur; ++x) {
        const uint32_t sx = std::min<uint32_t>(S.Largeur - 1, static_cast<uint32_t>(x / rx));
        std::copy_n(&S.Pixels[(static_cast<size_t>(sy) * S.Largeur + sx) * 3], 3,
                    &C.Pixels[(static_cast<size_t>(y) * C.Largeur + x) * 3]);
      }
    }
    return;
  }
  std::vector<float> somme(static_cast<size_t>(C.Largeur) * C.Hauteur * 4, 0.f);
  for (uint32_t y = 0; y < S.Hauteur; ++y)
    for (uint32_t x = 0; x < S.Largeur; ++x) {
      const double px = x * rx, py = y * ry;
      const long cx = std::lround(px), cy = std::lround(py);
      const uint8_t* s = &S.Pixels[(static_cast<size_t>(y) * S.Largeur + x) * 3];
      for (long ty = cy - 1; ty <= cy + 1; ++ty) {
        if (ty < 0 || ty >= static_cast<long>(C.Hauteur)) continue;
        for (long tx = cx - 1; tx <= cx + 1; ++tx) {
          if (tx < 0 || tx >= static_cast<long>(C.Largeur)) continue;
          const double d = std::hypot(px - tx, py - ty);
          if (d >= 1) continue;
          const float w = static_cast<float>(1 - d);
          float* t = &somme[(static_cast<size_t>(ty) * C.Largeur + tx) * 4];
          t[0] += s[0] * w;
          t[1] += s[1] * w;
          t[2] += s[2] * w;
          t[3] += w;
        }
      }
    }
  for (size_t i = 0; i < static_cast<size_t>(C.Largeur) * C.Hauteur; ++i) {
    const float* t = &somme[i * 4];
    if (t[3] == 0.f) continue;
    for (int k = 0; k < 3; ++k)
      C.Pixels[i * 3 + k] = static_cast<uint8_t>(std::clamp(std::nearbyint(t[k] / t[3]), 0.f, 255.f));
  }
}

bool ReduireJPEG(std::string& AJpeg, int AHauteurMax, int ALargeurMax, int64_t ATailleMax) {
  platform::TDimensionsJpeg dim;
  TImageRGB image;
  if (!platform::DecoderJpeg(AJpeg, dim, image.Pixels).empty()) return false;
  image.Largeur = dim.Largeur;
  image.Hauteur = dim.Hauteur;
  int64_t taille = static_cast<int64_t>(AJpeg.size());
  if (static_cast<int>(image.Hauteur) <= AHauteurMax && static_cast<int>(image.Largeur) <= ALargeurMax &&
      taille <= ATailleMax)
    return true;
  while (taille > ATailleMax) {
    if (ALargeurMax < 1 || AHauteurMax < 1) return false;
    TImageRGB cible;
    double l = image.Largeur, h = image.Hauteur;
    if (l > ALargeurMax) {
      const double r = l / ALargeurMax;
      l = ALargeurMax;
      h = std::nearbyint(h / r);
    }
    if (h > AHauteurMax) {
      const double r = h / AHauteurMax;
      h = AHauteurMax;
      l = std::nearbyint(l / r);
    }
    cible.Largeur = std::max<uint32_t>(1, static_cast<uint32_t>(l));
    cible.Hauteur = std::max<uint32_t>(1, static_cast<uint32_t>(h));
    RedimensionnerBitmap(image, cible);
    image = std::move(cible);
    AJpeg = platform::EncoderJpeg(image.Pixels, image.Largeur, image.Hauteur);
    if (AJpeg.empty()) return false;
    taille = static_cast<int64_t>(AJpeg.size());
    ALargeurMax = static_cast<int>(std::nearbyint(ALargeurMax * 9.0 / 10));
    AHauteurMax = static_cast<int>(std::nearbyint(AHauteurMax * 9.0 / 10));
  }
  return true;
}

// ---- construction -------------------------------------------------------------------

TConstructeurArchive::TConstructeurArchive()
    : FAbZipper(std::make_unique<TKxAbZipper>(TypeArchiveAb::atZip)), FDescriptifArchive{u"InfosArchive", {}, {}} {}

TConstructeurArchive::~TConstructeurArchive() = default;

void TConstructeurArchive::LancerConstruction(const String& ANomFichierZIP, core::TRef<core::IProgression> AProgression) {
  std::error_code e;
  fs::remove(platform::VersChemin(ANomFichierZIP), e);
  Construire(ANomFichierZIP, nullptr, std::move(AProgression));
}

void TConstructeurArchive::LancerConstruction(core::TStream& AStreamArchive, const String& ANomFichierZIP,
                                              core::TRef<core::IProgression> AProgression) {
  Construire(ANomFichierZIP, ANomFichierZIP.empty() ? &AStreamArchive : nullptr, std::move(AProgression));
}

void TConstructeurArchive::Construire(const String& ANomFichierZIP, core::TStream* AStream,
                                      core::TRef<core::IProgression> AProgression) {
  TCompresseurAbZipperVlq compresseur(FAbZipper.get());
  compresseur.FPrive = FAvecBase;
  compresseur.SetProgression(std::move(AProgression));
  struct TCompte {
    TConstructeurArchive* C;
    TCompresseurAbZipper* Z;
    ~TCompte() {
      C->FNombreFichiersArchives = Z->FNombreFichiersArchives;
      C->FAbZipper->Fermer();
    }
  } compte{this, &compresseur};
  if (AStream)
    FAbZipper->OuvrirArchive(*AStream);
  else
    compresseur.DefinirNomFichierZip(ANomFichierZIP);
  for (auto& p : FListeAArchiver) {
    p->Initialiser();
    p->AjouterALArchive(compresseur);
    p->AjouterAuDescriptif(FDescriptifArchive);
  }
  const std::string texte = FDescriptifArchive.EnTexte();
  core::TMemoryStream flux(std::vector<uint8_t>(texte.begin(), texte.end()));
  compresseur.FBaseDirectory.clear();
  compresseur.AjouterFichierDepuisStream(U16(kDescriptif), flux, false);
  FAbZipper->Sauver();
}

TConstructeurArchiveBase::TConstructeurArchiveBase(model::queries::TBaseXiVlq* ABaseXiVLQ, objectdb::TNetBase* ANetBase,
                                                   String ANomBase)
    : FNomBase(std::move(ANomBase)), FNetBase(ANetBase) {
  FAvecBase = true;
  if (ABaseXiVLQ && ABaseXiVLQ->ParametresPropriete()) {
    FIdentificateurBase = ABaseXiVLQ->ParametresPropriete()->IdentificateurBase();
  } else if (!FNomBase.empty()) {
    try {
      TUtilitaireParametresBase u(FNomBase);
      if (u.LireParametres() && u.BaseXiVLQ() && u.BaseXiVLQ()->ParametresPropriete())
        FIdentificateurBase = u.BaseXiVLQ()->ParametresPropriete()->IdentificateurBase();
    } catch (...) {
      FIdentificateurBase = 0;
    }
  }
}

void TConstructeurArchiveBase::AjouterEmplacement(std::unique_ptr<TEmplacementAArchiver> AEmplacement) {
  if (AEmplacement) FListeAArchiver.push_back(std::move(AEmplacement));
}

std::vector<String> TConstructeurArchiveBase::GetExtensionsIgnorees() {
  std::vector<String> r = objectdb::ExtensionsIgnoreesBase();
  for (const char16_t* e : {u".sauv", u".zip", u".HVLQ", u".HPhotos", u".HCourriers", u".HDocJoints",
                            u".HDocJointEtablissement"})
    r.emplace_back(e);
  return r;
}

TConstructeurArchiveBaseComplete::TConstructeurArchiveBaseComplete(model::queries::TBaseXiVlq* ABaseXiVLQ,
                                                                   objectdb::TNetBase* ANetBase,
                                                                   const TChoixRecuperation& AChoix, String ANomBase,
                                                                   core::Integer ARangBase)
    : TConstructeurArchiveBase(ABaseXiVLQ, ANetBase, std::move(ANomBase)) {
  AjouterEmplacement(
      std::make_unique<TEmplacementAArchiver_Base>(FNomBase, FIdentificateurBase, GetExtensionsIgnorees(), false, FNetBase));
  if (AChoix.AvecPhotos) AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Photos>(nullptr, false, ARangBase));
  if (AChoix.AvecLettresType) AjouterEmplacement(CreerEmplacementDossier(u"Courriers", FIdentificateurBase));
  if (AChoix.AvecDocumentsJoints) {
    AjouterEmplacement(CreerEmplacementDossier(u"DocJoints", FIdentificateurBase));
    AjouterEmplacement(CreerEmplacementDossier(u"DocJointEtablissement", FIdentificateurBase));
  }
  if (AChoix.AvecCourriersArchives) AjouterEmplacement(CreerEmplacementDossier(u"Archives", FIdentificateurBase));
  if (AChoix.AvecInternetCategorie) AjouterEmplacement(CreerEmplacementDossier(u"InternetCategorie", FIdentificateurBase));
  if (AChoix.AvecJournalEvt) AjouterEmplacement(std::make_unique<TEmplacementAArchiver_JournalEvenement>());
}

TConstructeurArchivePreparationAnneeSuivante::TConstructeurArchivePreparationAnneeSuivante(
    model::queries::TBaseXiVlq* ABaseXiVLQ, objectdb::TNetBase* ANetBase, String ANomBase, core::Integer ARangBase,
    TEmplacementAArchiver_Profils::TFournisseur AProfils)
    : TConstructeurArchiveBase(ABaseXiVLQ, ANetBase, std::move(ANomBase)) {
  AjouterEmplacement(
      std::make_unique<TEmplacementAArchiver_Base>(FNomBase, FIdentificateurBase, GetExtensionsIgnorees(), true, FNetBase));
  AjouterEmplacement(CreerEmplacementDossier(u"Courriers", FIdentificateurBase));
  AjouterEmplacement(CreerEmplacementDossier(u"InternetCategorie", FIdentificateurBase));
  AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Profils>(std::move(AProfils)));
  AjouterEmplacement(std::make_unique<TEmplacementAArchiver_Photos>(ABaseXiVLQ, true, ARangBase));
  String annee;
  if (ABaseXiVLQ && ABaseXiVLQ->ParametresAnnee()) annee = ABaseXiVLQ->ParametresAnnee()->AnneeScolaire();
  FDescriptifArchive.FixerAttribut(u"PAS_AnneeScolaire", annee);
}

TUtilitaireParametresBase::TUtilitaireParametresBase(String ANomFichier) : FNomFichier(std::move(ANomFichier)) {
  auto& liste = app::GetListeNetBases();
  FRangPrecedent = liste.RangCourant;
  FRangBase = std::max<core::Integer>(1, liste.RangLibre());
  liste.RangCourant = FRangBase;
  FNetBase = liste.GetNetBase(FRangBase);
}

TUtilitaireParametresBase::~TUtilitaireParametresBase() {
  auto& liste = app::GetListeNetBases();
  if (liste.NetBaseAssignee(FRangBase)) liste.FreeNetBase(FRangBase);
  liste.RangCourant = FRangPrecedent;
}

bool TUtilitaireParametresBase::LireParametres() { return FNetBase && FNetBase->LireParametresSeulement(FNomFichier); }

model::queries::TBaseXiVlq* TUtilitaireParametresBase::BaseXiVLQ() const {
  return dynamic_cast<model::queries::TBaseXiVlq*>(app::GetListeNetBases().GetBaseXi(FRangBase));
}

// ---- extraction ---------------------------------------------------------------------

void TEmplacementAArchiver::Extraire(TExtracteurArchive& AExtracteur, const platform::NoeudXml& ARacine) {
  const platform::NoeudXml element = ARacine.Enfant(GetNomEmplacement());
  if (!element) return;
  // The selection gives elements: each one's attribute is read from it.
  for (const platform::NoeudXml& a : element.SelectionnerNoeuds(u"descendant-or-self::*[@Emplacement]")) {
    // An empty place (a base without file) has nothing to extract.
    if (a.AttributOu(u"Emplacement", u"").empty()) continue;
    const auto composants = CheminArchiveSur(U8(a.AttributOu(u"Emplacement", u"")));
    if (!composants) LeverArchiveCorrompue();
    ExtraireEmplacement(AExtracteur, GetNomEmplacement(), *composants);
  }
}

namespace {
bool Commence(const std::vector<std::string>& C, const std::vector<std::string>& P) {
  return C.size() > P.size() && std::equal(P.begin(), P.end(), C.begin(), EgalSansCasseAscii);
}
}  // namespace

void TEmplacementAArchiverDossier::ExtraireEmplacement(TExtracteurArchive& X, const String&,
                                                       const std::vector<std::string>& E) {
  X.ExtraireEntrees(FDestinationExtraction, [&E](const std::vector<std::string>& c) { return Commence(c, E); });
}

void TEmplacementAArchiver_Base::ExtraireEmplacement(TExtracteurArchive& X, const String&,
                                                     const std::vector<std::string>& E) {
  if (FDestinationExtraction.empty()) {
    // Never the process's current folder.
    Journaliser(u"Informations", u"Base de l'archive non extraite : aucun fichier de base courant");
    return;
  }
  if (E.size() != 1) LeverArchiveCorrompue();
  const std::string nom = E[0];
  const std::vector<std::string> utilisateurs{nom, "UTILISATEURS"};
  X.ExtraireEntrees(FDestinationExtraction, [&](const std::vector<std::string>& c) {
    if (c.size() == 1) return c[0].size() > nom.size() && c[0].compare(0, nom.size(), nom) == 0 && c[0][nom.size()] == '.';
    return Commence(c, utilisateurs);
  });
}

void TEmplacementAArchiver_Photos::ExtraireEmplacement(TExtracteurArchive& X, const String&,
                                                       const std::vector<std::string>& E) {
  if (FNommees || FDestinationExtraction.empty()) return;
  X.ExtraireEntrees(FDestinationExtraction, [&E](const std::vector<std::string>& c) {
    return c.size() == E.size() + 1 && Commence(c, E) && c.back().size() > 4 &&
           EgalSansCasseAscii(c.back().substr(c.back().size() - 4), ".jpg");
  });
}

void TEmplacementAArchiver_JournalEvenement::ExtraireEmplacement(TExtracteurArchive& X, const String&,
                                                                 const std::vector<std::string>& E) {
  if (FDestinationExtraction.empty()) return;
  X.ExtraireEntrees(FDestinationExtraction, [&E](const std::vector<std::string>& c) { return c == E; });
}

void TEmplacementAArchiver_Profils::ExtraireEmplacement(TExtracteurArchive& X, const String&,
                                                        const std::vector<std::string>& E) {
  if (FDestinationExtraction != kDestinationStream) {
    X.ExtraireEntrees(FDestinationExtraction, [&E](const std::vector<std::string>& c) { return c == E; });
    return;
  }
  FStreamExtrait = core::Creer<core::TFluxSerialisable>();
  try {
    std::vector<uint8_t> octets;
    X.LireEntrees([&E](const std::vector<std::string>& c) { return c == E; }, octets);
    if (!octets.empty()) FStreamExtrait->WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
    FStreamExtrait->SetPosition(0);
  } catch (...) {
    FStreamExtrait = {};
    throw;
  }
}

TExtracteurArchive::TExtracteurArchive(TLimitesExtraction ALimites) : FLimites(ALimites) {}

TExtracteurArchive::~TExtracteurArchive() = default;

void TExtracteurArchive::Extraire(core::TStream& AStreamArchive, bool AAnalyserCoherenceSeulement) {
  FDescriptifValide = false;
  struct TFermer {
    TKxAbUnZipper& Z;
    ~TFermer() { Z.Fermer(); }
  } fermer{FAbUnZipper};
  FAbUnZipper.OuvrirArchive(AStreamArchive);
  Executer(AAnalyserCoherenceSeulement);
}

void TExtracteurArchive::Extraire(const String& ANomArchive, bool AAnalyserCoherenceSeulement) {
  FDescriptifValide = false;
  struct TFermer {
    TKxAbUnZipper& Z;
    ~TFermer() { Z.Fermer(); }
  } fermer{FAbUnZipper};
  FAbUnZipper.OuvrirFichier(ANomArchive);
  Executer(AAnalyserCoherenceSeulement);
}

void TExtracteurArchive::Executer(bool AAnalyserCoherenceSeulement) {
  platform::ArchiveZipLecture& a = *FAbUnZipper.Archive();
  // The descriptor is read within the memory limit; too big, it is refused.
  const auto infos = a.InfosEntrees();
  if (infos.size() > FLimites.NombreMaxEntrees) LeverLimiteDepassee(TLimitesExtraction::kCleNombreMaxEntrees, FLimites.NombreMaxEntrees);
  std::optional<std::vector<uint8_t>> texte;
  for (const auto& i : infos)
    if (i.Nom == kDescriptif) {
      if (i.Taille > FLimites.TailleMaxMemoire) LeverLimiteDepassee(TLimitesExtraction::kCleTailleMaxMemoire, FLimites.TailleMaxMemoire);
      texte = a.Lire(kDescriptif, FLimites.TailleMaxMemoire);
    }
  if (!texte) return;
  const std::string_view t(reinterpret_cast<const char*>(texte->data()), texte->size());
  if (!FDescriptif.ChargerUtf8(t).Ok || !FDescriptif.Racine() || FDescriptif.Racine().Nom() != u"InfosArchive") return;
  FDescriptifValide = true;
  const platform::NoeudXml racine = FDescriptif.Racine();
  VerifierDescriptif(racine);
  // Every name and announced size before anything is written.
  FEntrees.clear();
  uint64_t total = 0;
  for (const auto& i : infos) {
    if (i.Nom == kDescriptif) continue;
    auto c = CheminArchiveSur(i.Nom);
    if (!c || i.EstSpecial) LeverArchiveCorrompue();
    total += i.Taille;
    if (total > FLimites.TailleMaxExtraite) LeverLimiteDepassee(TLimitesExtraction::kCleTailleMaxExtraite, FLimites.TailleMaxExtraite);
    if (i.Taille > FLimites.SeuilRatio && i.Taille > FLimites.RatioMax * i.TailleCompressee)
      LeverLimiteDepassee(TLimitesExtraction::kCleRatioMax, FLimites.RatioMax);
    FEntrees.push_back(TEntree{i.Index, i.Nom, std::move(*c), i.Taille, i.EstDossier});
  }
  for (const platform::NoeudXml& e : racine.SelectionnerNoeuds(u"//*[@Emplacement]")) {
    const String emplacement = e.AttributOu(u"Emplacement", u"");
    if (!emplacement.empty() && !CheminArchiveSur(U8(emplacement))) LeverArchiveCorrompue();
  }
  if (AAnalyserCoherenceSeulement) return;
  FTotalExtrait = 0;
  for (auto& p : FListeEmplacements) p->Extraire(*this, racine);
}

void TExtracteurArchive::ExtraireEntrees(const String& ADestination, const TFiltre& AFiltre) {
  platform::ArchiveZipLecture& a = *FAbUnZipper.Archive();
  const fs::path destination = platform::VersChemin(ADestination);
  std::error_code e;
  fs::create_directories(destination, e);
  platform::DossierOuvert dernier;
  for (const TEntree& x : FEntrees) {
    if (x.EstDossier || !AFiltre(x.Composants)) continue;
    std::string raison;
    const int fd = platform::CreerFichierSousDossier(destination, x.Composants, 0644, &raison, &dernier);
    if (fd < 0) {
      Journaliser(u"Informations", U16("Echec de l'extraction de " + x.Nom + " dans " + destination.string() + " : " + raison));
      continue;
    }
    uint64_t ecrits = 0;
    const uint64_t reste = FLimites.TailleMaxExtraite - std::min(FLimites.TailleMaxExtraite, FTotalExtrait);
    const auto r = a.ExtraireVers(x.Index, fd, std::min<uint64_t>(reste, x.Taille), ecrits);
    ::close(fd);
    if (r != platform::ArchiveZipLecture::Extraction::Ok) {
      std::vector<std::string> c = x.Composants;
      fs::path partiel = destination;
      for (const auto& k : c) partiel /= k;
      fs::remove(partiel, e);
      // Bytes past the announced size or a damaged stream: hostile content, not a failed item.
      if (r == platform::ArchiveZipLecture::Extraction::PlusQuAnnonce ||
          r == platform::ArchiveZipLecture::Extraction::Illisible)
        LeverArchiveCorrompue();
      if (r == platform::ArchiveZipLecture::Extraction::TropGrande)
        LeverLimiteDepassee(TLimitesExtraction::kCleTailleMaxExtraite, FLimites.TailleMaxExtraite);
      Journaliser(u"Informations", U16("Echec de l'extraction de " + x.Nom + " dans " + destination.string()));
      continue;
    }
    FTotalExtrait += ecrits;
    ++FNombreExtraits;
  }
}

void TExtracteurArchive::LireEntrees(const TFiltre& AFiltre, std::vector<uint8_t>& AOctets) {
  platform::ArchiveZipLecture& a = *FAbUnZipper.Archive();
  for (const TEntree& x : FEntrees) {
    if (x.EstDossier || !AFiltre(x.Composants)) continue;
    if (AOctets.size() + x.Taille > FLimites.TailleMaxMemoire)
      LeverLimiteDepassee(TLimitesExtraction::kCleTailleMaxMemoire, FLimites.TailleMaxMemoire);
    auto o = a.Lire(x.Nom, FLimites.TailleMaxMemoire);
    if (!o) continue;
    AOctets.insert(AOctets.end(), o->begin(), o->end());
    ++FNombreExtraits;
  }
}

TExtracteurArchiveHebergement::TExtracteurArchiveHebergement(model::queries::TBaseXiVlq* ABaseXiVLQ,
                                                             core::Integer ARangBase, TLimitesExtraction ALimites)
    : TExtracteurArchive(ALimites), FBaseXiVLQ(ABaseXiVLQ) {
  FListeEmplacements.push_back(CreerEmplacementDossier(u"Archives", 0));
  FListeEmplacements.push_back(std::make_unique<TEmplacementAArchiver_Base>());
  FListeEmplacements.push_back(CreerEmplacementDossier(u"Courriers", 0));
  FListeEmplacements.push_back(CreerEmplacementDossier(u"DocJoints", 0));
  FListeEmplacements.push_back(CreerEmplacementDossier(u"DocJointEtablissement", 0));
  FListeEmplacements.push_back(std::make_unique<TEmplacementAArchiver_Photos>(nullptr, false, ARangBase));
  FListeEmplacements.push_back(CreerEmplacementDossier(u"InternetCategorie", 0));
}

String TExtracteurArchiveHebergement::NomBaseExtraite() const {
  if (!Descriptif().Racine()) return {};
  const platform::NoeudXml n = Descriptif().Racine().SelectionnerNoeud(u"//Base[@Emplacement]");
  return n ? n.AttributOu(u"Emplacement", u"") + u".vlq" : String();
}

String TExtracteurArchiveHebergement::NumeroHebergementLocal() {
  const platform::NoeudXml r = RacineParametres();
  const platform::NoeudXml n = r ? r.Enfant(u"NUMEROHEBERGE") : platform::NoeudXml();
  return n ? n.Texte() : String();
}

void TExtracteurArchiveHebergement::VerifierDescriptif(const platform::NoeudXml& ARacine) {
  const auto ident = ARacine.Attribut(u"IdentificateurBase");
  const auto numero = ARacine.Attribut(u"NumeroHebergement");
  if (FBaseXiVLQ && ident) {
    const std::string t = U8(*ident);
    char* fin = nullptr;
    const long long v = std::strtoll(t.c_str(), &fin, 10);
    if (t.empty() || *fin) throw core::EResultat(u"'" + *ident + u"' n'est pas une valeur entière correcte");
    const Cardinal courant = FBaseXiVLQ->ParametresPropriete() ? FBaseXiVLQ->ParametresPropriete()->IdentificateurBase() : 0;
    if (v != static_cast<long long>(courant)) core::CreerRef<TErreurExtracteurArchiveIdent>()->DeclencherException();
  }
  if (numero && *numero != NumeroHebergementLocal())
    core::CreerRef<TErreurExtracteurArchiveNumeroHebergement>()->DeclencherException();
  if (!ident && !numero) LeverArchiveCorrompue();
}

}  // namespace basefiles

// ---- the hosted-files service's archives ----------------------------------------------

namespace basefiles {

namespace {

core::TDateTime DateFichier(const fs::path& P) {
  std::error_code e;
  const auto t = fs::last_write_time(P, e);
  if (e) return 0;
  const std::time_t s = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(t));
  std::tm l{};
  localtime_r(&s, &l);
  return platform::EncoderDate(l.tm_year + 1900, l.tm_mon + 1, l.tm_mday) + platform::EncoderHeure(l.tm_hour, l.tm_min, l.tm_sec);
}

String Deux(int V) { return U16((V < 10 ? "0" : "") + std::to_string(V)); }

}  // namespace

void FabriquerZipPreparationAnneeSuivante(model::queries::TBaseXiVlq* ABaseXiVLQ, objectdb::TNetBase* ANetBase,
                                          bool AForcerEcrasement, core::Integer ARangBase) {
  String configure;
  auto reps = core::TSingletonDictionnaireExtensions::GetExtension<app::IRepertoiresFichiersExternes>(
      app::IRepertoiresFichiersExternes::IID);
  std::error_code e;
  if (!reps || !reps->GetRepertoire(u"PREPARATIONANNEESUIVANTE", configure) || configure.empty() ||
      !fs::is_directory(platform::VersChemin(configure), e))
    throw core::EResultat(String(u"Configuration erronée"));
  fs::path dossier = platform::VersChemin(configure);
  const String annee = ABaseXiVLQ && ABaseXiVLQ->ParametresAnnee() ? ABaseXiVLQ->ParametresAnnee()->AnneeScolaire() : String();
  // The year comes from the base: it only names a folder beneath the configured one.
  if (!annee.empty()) {
    const auto composants = CheminArchiveSur(U8(annee));
    if (!composants) throw core::EResultat(u"Année scolaire refusée comme nom de dossier : " + annee);
    for (const auto& c : *composants) dossier /= c;
  }
  fs::create_directories(dossier, e);
  const fs::path fichier = dossier / "PreparationAS.zip";
  if (fs::exists(fs::symlink_status(fichier, e))) {
    if (!AForcerEcrasement)
      throw services::product::TExceptionFichierExistant(u"Le fichier " + platform::DepuisChemin(fichier) + u" existe déjà",
                                                         DateFichier(fichier));
    int a, m, j, h, n, s, ms;
    const double maintenant = platform::HorlogeCourante().Maintenant();
    platform::DecoderDate(maintenant, a, m, j);
    platform::DecoderHeure(maintenant, h, n, s, ms);
    const fs::path sauvegardes = dossier / "SauvegardeAS";
    const String nom = U16(std::to_string(a)) + u"_" + Deux(m) + u"_" + Deux(j) + u"_" + Deux(h) + u"_" + Deux(n) + u".zip";
    fs::create_directories(sauvegardes, e);
    if (!e) fs::copy_file(fichier, sauvegardes / platform::VersChemin(nom), fs::copy_options::overwrite_existing, e);
    if (!e) fs::remove(fichier, e);
    if (e) throw core::EResultat(u"Erreur gestion fichier de sauvegarde : " + U16(e.message()));
  }
  const String nomBase = ANetBase ? ANetBase->NomBase() : String();
  TConstructeurArchivePreparationAnneeSuivante c(ABaseXiVLQ, ANetBase, nomBase, ARangBase);
  c.LancerConstruction(platform::DepuisChemin(fichier));
}

namespace {

class TArchivesHebergement : public core::TObjetInterfacable, public virtual services::product::IArchivesHebergement {
 public:
  TArchivesHebergement() : core::TObjetInterfacable(true) {}
  void Construire(objectdb::TBaseXi* ABase, objectdb::TNetBase* ANetBase, bool APreparation,
                  const services::product::TChoixArchiveHebergement& AChoix, core::TStream& AFlux) override {
    auto* base = dynamic_cast<model::queries::TBaseXiVlq*>(ABase);
    const String nom = ANetBase ? ANetBase->NomBase() : String();
    if (APreparation) {
      TConstructeurArchivePreparationAnneeSuivante c(base, ANetBase, nom, app::GetListeNetBases().RangCourant);
      c.LancerConstruction(AFlux);
    } else {
      const TChoixRecuperation choix{AChoix.AvecPhotos,          AChoix.AvecLettresType,       AChoix.AvecCourriersArchives,
                                     AChoix.AvecDocumentsJoints, AChoix.AvecInternetCategorie, AChoix.AvecJournalEvt};
      TConstructeurArchiveBaseComplete c(base, ANetBase, choix, nom, app::GetListeNetBases().RangCourant);
      c.LancerConstruction(AFlux);
    }
  }
  void FabriquerZipPreparation(objectdb::TBaseXi* ABase, objectdb::TNetBase* ANetBase, bool AForcer) override {
    FabriquerZipPreparationAnneeSuivante(dynamic_cast<model::queries::TBaseXiVlq*>(ABase), ANetBase, AForcer,
                                         app::GetListeNetBases().RangCourant);
  }
  core::Integer Extraire(objectdb::TBaseXi* ABase, objectdb::TNetBase* ANetBase, const fs::path& AArchive) override {
    auto x = Extracteur(ABase, ANetBase);
    x->Extraire(platform::DepuisChemin(AArchive), false);
    return x->FNombreExtraits;
  }
  core::Integer ExtraireFlux(objectdb::TBaseXi* ABase, objectdb::TNetBase* ANetBase, core::TStream& AArchive) override {
    auto x = Extracteur(ABase, ANetBase);
    x->Extraire(AArchive, false);
    return x->FNombreExtraits;
  }
  uint64_t TailleMaxArchive() override { return TLimitesExtraction::DepuisParametres().TailleMaxExtraite; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<services::product::IArchivesHebergement>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  static std::unique_ptr<TExtracteurArchiveHebergement> Extracteur(objectdb::TBaseXi* ABase, objectdb::TNetBase* ANetBase) {
    auto* base = ANetBase && ANetBase->GetEstChargee() ? dynamic_cast<model::queries::TBaseXiVlq*>(ABase) : nullptr;
    auto x = std::make_unique<TExtracteurArchiveHebergement>(base, app::GetListeNetBases().RangCourant);
    // The base's files go beside the current base file, never into the process's folder.
    if (ANetBase && !ANetBase->NomBase().empty())
      x->SetDestinationBase(platform::DepuisChemin(platform::VersChemin(ANetBase->NomBase()).parent_path()));
    return x;
  }
};

}  // namespace

void InstallerArchivesHebergement() {
  DeclarerErreursExtracteurArchive();
  core::TSingletonDictionnaireExtensions::AjouterExtension(
      services::product::IArchivesHebergement::IID,
      static_cast<services::product::IArchivesHebergement*>(core::CreerRef<TArchivesHebergement>().Get()));
}

std::vector<core::TGUID> EnregistrerArchivesHebergement(core::IPersistanceParametresApplicatif&) {
  InstallerArchivesHebergement();
  return {services::product::IArchivesHebergement::IID};
}

void DesinstallerArchivesHebergement() {
  core::TSingletonDictionnaireExtensions::SupprimerExtension(services::product::IArchivesHebergement::IID);
}

}  // namespace basefiles
