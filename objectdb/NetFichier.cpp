#include "objectdb/NetFichier.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include "core/InterfacesApplication.h"
#include "objectdb/ChargementBase.h"
#include "objectdb/CompresseurZip.h"
#include "objectdb/NetBase.h"
#include "platform/ContexteProcessus.h"
#include "platform/Fichiers.h"
#include "platform/GardeSortie.h"
#include "platform/Texte.h"

namespace objectdb {

using core::FormaterMessage;
using core::IErreur;
using core::NouvelleErreur;

namespace {

std::filesystem::path Chemin(const String& ANom) { return platform::VersChemin(ANom); }

[[nodiscard]] TRef<core::IResultat> Erreur(const String& AMessage) { return TRef<core::IResultat>(NouvelleErreur(AMessage)); }

String MessageDe(const std::exception& E) {
  if (auto* r = dynamic_cast<const core::EExceptionSerialisable*>(&E)) return r->Message();
  return platform::U16(E.what());
}

struct TAccesPartage {
  platform::TAccesFichier Acces;
  platform::TPartageFichier Partage;
};
TAccesPartage AccesDuMode(TypeModeOuvertureFichier AMode) {
  using platform::TAccesFichier;
  using platform::TPartageFichier;
  switch (AMode) {
    case TypeModeOuvertureFichier::GOF_LectureSeule:
      return {TAccesFichier::Lecture, TPartageFichier::LectureEcriture};
    case TypeModeOuvertureFichier::GOF_LectureEcriture:
      return {TAccesFichier::LectureEcriture, TPartageFichier::Lecture};
    case TypeModeOuvertureFichier::GOF_LectureEcritureExclusive:
      return {TAccesFichier::LectureEcriture, TPartageFichier::Aucun};
    case TypeModeOuvertureFichier::GOF_Aucun:
    case TypeModeOuvertureFichier::GOF_LectureSeuleExclusive:
      break;
  }
  return {TAccesFichier::Lecture, TPartageFichier::Lecture};
}

// Errors raised inside a read pass as they are, or become a read error
// carrying what was gathered.
[[noreturn]] void RelancerEnLecture(TRef<IErreur>& AErreur, const String& AContexte) {
  try {
    throw;
  } catch (EExceptionLectureCommandesSurConversion&) {
    throw;
  } catch (EExceptionAbandonLecture&) {
    throw;
  } catch (EExceptionFichierManquant&) {
    throw;
  } catch (EExceptionFormatFichierInconnu& e) {
    core::AjouterAErreur(e.GetResultat(), AErreur, AContexte);
    throw;
  } catch (core::EResultat& e) {
    core::AjouterAErreur(e.GetResultat() ? e.GetResultat() : Erreur(e.Message()), AErreur, AContexte);
  } catch (std::exception& e) {
    core::AjouterAErreur(Erreur(MessageDe(e)), AErreur, AContexte);
  }
  throw EExceptionLectureFichier(TRef<core::IResultat>(AErreur));
}

}  // namespace

// ---- header ----

core::TypeVersion TypeEnteteNetFichier::VersionBase() const {
  core::TypeVersion v(NoVersion, NoSousVersion, NoRelease, NoSousRelease);
  static_assert(sizeof(v.NomApplication) == sizeof(NomApplication));
  std::memcpy(&v.NomApplication, NomApplication, sizeof(NomApplication));
  return v;
}

void TypeEnteteNetFichier::SetVersionBase(const core::TypeVersion& AVersion) {
  std::memcpy(NomApplication, &AVersion.NomApplication, sizeof(NomApplication));
  NoVersion = AVersion.NoVersion;
  NoSousVersion = AVersion.NoSousVersion;
  NoRelease = AVersion.NoRelease;
  NoSousRelease = AVersion.NoSousRelease;
}

// ---- disk stream ----

int64_t TFluxFichierVerrouille::Seek(int64_t AOffset, core::TOrigineFlux AOrigine) {
  int64_t base = 0;
  if (AOrigine == core::TOrigineFlux::soFromCurrent) base = FFichier->Position();
  if (AOrigine == core::TOrigineFlux::soFromEnd) base = FFichier->Taille();
  FFichier->Placer(base + AOffset);
  return FFichier->Position();
}

void TFluxFichierVerrouille::SetSize(int64_t ATaille) {
  if (!FFichier->Tronquer(ATaille)) throw core::EFluxEcriture("Taille du fichier non modifiable");
  if (FFichier->Position() > ATaille) FFichier->Placer(ATaille);
}

// A disk file written from its start through a buffer: the formatter's many
// small writes become few large ones, and a block of the buffer's size or
// more goes to disk as it is. A move of the position (a size written back
// before its record) first puts the buffer on disk. Any failure to write
// answers a short write, as the disk stream does.
class TFluxEcritureTampon final : public core::TStream {
 public:
  explicit TFluxEcritureTampon(platform::TFichierVerrouille& AFichier) : FFichier(AFichier) { FTampon.reserve(kTampon); }

  int64_t Read(void* ABuffer, int64_t ACompte) override {
    if (!Vider()) return 0;
    FFichier.Placer(FPosition);
    const int64_t n = FFichier.Lire(ABuffer, ACompte);
    FPosition += std::max<int64_t>(n, 0);
    FDebut = FPosition;
    return n;
  }
  int64_t Write(const void* ABuffer, int64_t ACompte) override {
    if (ACompte <= 0) return 0;
    if (FTampon.size() + static_cast<size_t>(ACompte) > kTampon && !Vider()) return 0;
    int64_t n = ACompte;
    if (static_cast<size_t>(ACompte) >= kTampon) {
      FFichier.Placer(FPosition);
      n = std::max<int64_t>(FFichier.Ecrire(ABuffer, ACompte), 0);
      if (n != ACompte) NoterEchec();
      FDebut = FPosition + n;
    } else {
      const auto* p = static_cast<const uint8_t*>(ABuffer);
      FTampon.insert(FTampon.end(), p, p + ACompte);
    }
    FPosition += n;
    FTaille = std::max(FTaille, FPosition);
    return n;
  }
  int64_t Seek(int64_t AOffset, core::TOrigineFlux AOrigine) override {
    const int64_t p = core::NouvellePositionFlux(FPosition, FTaille, AOffset, AOrigine);
    if (p != FPosition) {
      if (!Vider()) return FPosition;
      FPosition = FDebut = p;
    }
    return FPosition;
  }
  int64_t GetSize() const override { return FTaille; }
  void SetSize(int64_t ATaille) override {
    if (!Vider() || !FFichier.Tronquer(ATaille)) throw core::EFluxEcriture("Taille du fichier non modifiable");
    FTaille = ATaille;
    FPosition = FDebut = std::min(FPosition, ATaille);
  }
  // The buffer on disk; false when the disk took less.
  bool Vider() {
    if (FTampon.empty()) return true;
    FFichier.Placer(FDebut);
    const int64_t n = FFichier.Ecrire(FTampon.data(), static_cast<int64_t>(FTampon.size()));
    const bool complet = n == static_cast<int64_t>(FTampon.size());
    if (!complet) NoterEchec();
    FTampon.clear();
    FDebut = FPosition;
    return complet;
  }
  // The errno of the first write the disk took short, 0 for none: a
  // formatter without exceptions writes on after it.
  int ErreurEcriture() const { return FErreur; }

 private:
  void NoterEchec() {
    if (FErreur == 0) FErreur = FFichier.DerniereErreurEcriture() != 0 ? FFichier.DerniereErreurEcriture() : EIO;
  }
  static constexpr size_t kTampon = 1 << 20;
  platform::TFichierVerrouille& FFichier;
  std::vector<uint8_t> FTampon;  // the bytes from FDebut to FPosition
  int64_t FDebut = 0, FPosition = 0, FTaille = 0;
  int FErreur = 0;
};

// ---- file object ----

int TFichierReseau::DelaiAttenteOuvertureMs = TFichierReseau::kDelaiAttenteOuvertureParDefautMs;

namespace {
const platform::EnregistrementEtat GEnregistrementDelai("objectdb.TFichierReseau.DelaiAttenteOuvertureMs", [] {
  TFichierReseau::DelaiAttenteOuvertureMs = TFichierReseau::kDelaiAttenteOuvertureParDefautMs;
});
}  // namespace

TFichierReseau::TFichierReseau(core::TStream* AStream, bool AOwnedStream)
    : FDelegueFormatter(core::Creer<core::TBinaryFormatter>(core::TEncodage::Utf8, true, AStream, AOwnedStream)) {}

TFichierReseau::TFichierReseau(const String& ANomFichier, TypeModeOuvertureFichier AMode, bool ACreerSiInexistant,
                               bool AEcraserFichier, bool AAttendreOuverture) {
  const auto chemin = Chemin(ANomFichier);
  const bool existe = platform::TFile::Exists(ANomFichier);
  if (!existe && !ACreerSiInexistant)
    throw EFCreateError(platform::U8(FormaterMessage(u"Impossible de créer le fichier %s", {ANomFichier})));
  auto fichier = std::make_unique<platform::TFichierVerrouille>();
  const auto ap = AccesDuMode(AMode);
  std::string erreur;
  if (!fichier->Ouvrir(chemin, ap.Acces, ap.Partage, !existe, AAttendreOuverture ? DelaiAttenteOuvertureMs : 0,
                       erreur))
    throw core::EFluxLecture(erreur);
  // Emptied only once we hold it: a refused open leaves the content intact.
  if (AEcraserFichier && existe && !fichier->Tronquer(0))
    throw EFCreateError(platform::U8(FormaterMessage(u"Impossible de créer le fichier %s", {ANomFichier})));
  auto flux = std::make_unique<TFluxFichierVerrouille>(std::move(fichier));
  FFluxDisque = flux.get();
  FDelegueFormatter = core::Creer<core::TBinaryFormatter>(core::TEncodage::Utf8, true, flux.release(), true);
}

TFichierReseau::TFichierReseau(TFichierReseau& ASource, const String& ANomFichier, TypeModeOuvertureFichier AMode,
                               bool ACreerSiInexistant, bool AEcraserFichier, bool AAttendreOuverture)
    : TFichierReseau(ANomFichier, AMode, ACreerSiInexistant, AEcraserFichier, AAttendreOuverture) {
  core::TStream& source = *ASource.Stream();
  if (source.GetSize() == 0) return;
  core::TRestaurerPosition position(&source);
  Stream()->CopyFrom(source, 0);
}

TFichierReseau::~TFichierReseau() = default;

bool TFichierReseau::IsValidHandleFichier() const { return FFluxDisque && FFluxDisque->Fichier().EstValide(); }

namespace {
core::IBinaryFormatter* Binaire(core::IFormatter* AFormatter) {
  auto* b = dynamic_cast<core::IBinaryFormatter*>(AFormatter);
  if (!b) throw EExceptionNet(u"Formatter binaire attendu");
  return b;
}
}  // namespace

void EcrireBlocStream(core::IFormatter* AFormatter, core::TStream& AStream) { Binaire(AFormatter)->WriteStream(AStream); }
void LireBlocStream(core::IFormatter* AFormatter, core::TStream& AStream) { Binaire(AFormatter)->ReadStream(AStream); }

bool CopierFichierDisque(const String& ASource, const String& ACible, bool AEcraser) {
  std::error_code e;
  const auto option =
      AEcraser ? std::filesystem::copy_options::overwrite_existing : std::filesystem::copy_options::none;
  return std::filesystem::copy_file(Chemin(ASource), Chemin(ACible), option, e) && !e;
}

void TTamponLuEnPlace::Abandonner(int64_t AFin) {
  AFin = std::min(AFin, FTaille);
  const uintptr_t page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
  const uintptr_t debut = (reinterpret_cast<uintptr_t>(FDonnees) + page - 1) & ~(page - 1);
  const uintptr_t fin =
      (reinterpret_cast<uintptr_t>(FDonnees) + static_cast<uintptr_t>(std::max<int64_t>(AFin, 0))) & ~(page - 1);
  const uintptr_t depuis = std::max(debut, FFinRendue);
  if (fin <= depuis) return;
  // A refusal only keeps the pages: the load goes on.
  if (::madvise(reinterpret_cast<void*>(depuis), fin - depuis, MADV_DONTNEED) != 0) return;
  FFinRendue = fin;
  FAbandonnes += static_cast<int64_t>(fin - depuis);
}

// ---- base file ----

class TNetFichier::TSubstitution {
 public:
  TSubstitution(TNetFichier& AFichier, core::TStream& AStream)
      : FFichier(AFichier), FGarde(std::move(AFichier.FFichier)) {
    FFichier.FFichier = std::make_unique<TFichierReseau>(&AStream, false);
  }
  ~TSubstitution() { FFichier.FFichier = std::move(FGarde); }
  TFichierReseau* Garde() { return FGarde.get(); }

 private:
  TNetFichier& FFichier;
  std::unique_ptr<TFichierReseau> FGarde;
};

TNetFichier::TNetFichier(TContexteFichierBase* AContexte, const String& ASuffixe)
    : FContexte(AContexte), FSuffixe(ASuffixe) {}

TNetFichier::~TNetFichier() {
  if (FContexte) FContexte->FichierDetruit(this);
}

void TNetFichier::SetSuffixe(const String& ASuffixe) {
  FSuffixe = ASuffixe;
  if (!FNomFichier.empty()) FNomFichier = platform::DepuisChemin(Chemin(FNomFichier).replace_extension(Chemin(ASuffixe)));
}

TRef<IErreur> TNetFichier::SetNomFichier(const String& ANomFichier, bool AAffecterSuffixe) {
  if (ANomFichier.empty()) return {};
  auto chemin = Chemin(ANomFichier);
  if (AAffecterSuffixe && chemin.has_extension()) FSuffixe = platform::DepuisChemin(chemin.extension());
  chemin.replace_extension(Chemin(FSuffixe));
  FNomFichier = platform::DepuisChemin(chemin);
  return {};
}

void TNetFichier::SetVersionCreation(core::Cardinal AVersion, core::Cardinal ASousVersion, core::Cardinal ARelease,
                                     core::Cardinal ASousRelease) {
  FVersionCreation = core::TypeVersion(AVersion, ASousVersion, ARelease, ASousRelease);
}

void TNetFichier::AjouterNetDonnee(TCustomNetDonnee* ANetDonnee) {
  if (ANetDonnee && std::find(FNetDonnees.begin(), FNetDonnees.end(), ANetDonnee) == FNetDonnees.end())
    FNetDonnees.push_back(ANetDonnee);
}

void TNetFichier::EnleverNetDonnee(TCustomNetDonnee* ANetDonnee) {
  FNetDonnees.erase(std::remove(FNetDonnees.begin(), FNetDonnees.end(), ANetDonnee), FNetDonnees.end());
}

TCustomNetDonnee* TNetFichier::GetNetDonnee(Integer AIndice) const {
  return AIndice >= 0 && AIndice < GetNombreDonnees() ? FNetDonnees[static_cast<size_t>(AIndice)] : nullptr;
}

bool TNetFichier::LeFichierExiste() const { return !FNomFichier.empty() && platform::TFile::Exists(FNomFichier); }

bool TNetFichier::SupprimerFichier() {
  if (!LeFichierExiste()) return true;
  std::error_code e;
  return std::filesystem::remove(Chemin(FNomFichier), e);
}

TRef<IErreur> TNetFichier::CreerFichier(TypeModeOuvertureFichier AMode) {
  FermerFichier();
  try {
    FFichier = std::make_unique<TFichierReseau>(FNomFichier, AMode, true, true, false);
    FModeOuverture = AMode;
    return {};
  } catch (...) {
    return NouvelleErreur(FormaterMessage(u"Impossible de créer le fichier %s", {FNomFichier}));
  }
}

TRef<IErreur> TNetFichier::OuvrirFichier(TypeModeOuvertureFichier AMode, bool AAttendreOuverture) {
  if (FFichier) return {};
  if (!LeFichierExiste()) return NouvelleErreur(FormaterMessage(u"Le fichier %s n'existe pas", {FNomFichier}));
  try {
    FFichier = std::make_unique<TFichierReseau>(FNomFichier, AMode, false, false, AAttendreOuverture);
    FModeOuverture = AMode;
    return {};
  } catch (...) {
    return NouvelleErreur(FormaterMessage(u"Impossible d'ouvrir le fichier %s", {FNomFichier}));
  }
}

void TNetFichier::FermerFichier() { FFichier.reset(); }

void TNetFichier::Flush() {
  FNecessiteFlush = false;
  if (!FFichier || !FFichier->FluxDisque()) return;
  if (!FFichier->FluxDisque()->Fichier().Synchroniser())
    throw EExceptionEcritureFichierPhysique(Erreur(FormaterMessage(u"Erreur écriture fichier %s", {FNomFichier})));
}

namespace {
// The disk files go through the plain binary formatter: whatever it puts
// before and after the content counts in a file's size.
int64_t TailleEnveloppeDisque() {
  static const int64_t t = [] {
    core::TBinaryFormatter f;
    return static_cast<int64_t>(f.GetTaillePreambule()) + f.GetTailleConclusion();
  }();
  return t;
}
}  // namespace

int64_t TNetFichier::GetTailleFichier() {
  if (FFichier) return FFichier->Stream()->GetSize() + TailleEnveloppeDisque();
  const int64_t t = platform::TFile::GetSize(FNomFichier);
  return (t < 0 ? 0 : t) + TailleEnveloppeDisque();
}

void TNetFichier::VerifierValiditeFichierOuvert(bool ATentativeCorrection) {
  if (IsValidHandleFichier()) return;
  if (!ATentativeCorrection) throw EExceptionEcritureFichier(Erreur(u"Fichier ouvert invalide"));
  FFichier.reset();
  auto erreur = OuvrirFichier(FContexte ? FContexte->ModeOuverture() : FModeOuverture, false);
  if (erreur) {
    TRef<IErreur> e = NouvelleErreur(u"RéOuverture fichier impossible");
    e->Add(TRef<core::IResultat>(erreur));
    throw EExceptionEcritureFichier(TRef<core::IResultat>(e));
  }
}

bool TNetFichier::EstALire() {
  const core::TypeVersion version = FContexte->VersionLue();
  if (FNetDonnees.empty() || FContexte->EstFichierControle(this)) return FVersionCreation.InferieurOuEgalA(version, 3);
  return std::any_of(FNetDonnees.begin(), FNetDonnees.end(), [&](TCustomNetDonnee* d) {
    return d->VersionCreation().InferieurOuEgalA(version, 3);
  });
}

TRef<IErreur> TNetFichier::Lire(core::IFormatter* AFormatter, std::vector<String>& AListeDonneesLues) {
  if (!EstALire())
    return NouvelleErreur(FormaterMessage(u"Le fichier %s n'est pas à lire dans la version %s",
                                          {FNomFichier, FContexte->VersionLue().VersChaine(4)}));
  if (!AFormatter && !FFichier)
    throw EExceptionLectureFichier(Erreur(FormaterMessage(u"TNetFichier.Lire : Erreur de lecture %s", {FNomFichier})));
  // A block of a stream in memory (the link's received buffer) is read
  // where it lies; any other block, and a disk file, is first read into
  // memory, freed once the file is read.
  core::TMemoryStream contenu;
  std::optional<core::TVueMemoire> enPlace;
  core::TStream* lu = &contenu;
  TTamponLuEnPlace* tampon = nullptr;
  int64_t debutDansTampon = 0;
  if (AFormatter) {
    const uint8_t* octets = nullptr;
    Integer taille = 0;
    auto* binaire = dynamic_cast<core::TBinaryFormatter*>(AFormatter);
    if (binaire && binaire->ReadStreamEnPlace(octets, taille)) {
      if (taille == 0) return {};  // that file was not sent
      lu = &enPlace.emplace(octets, taille);
      tampon = dynamic_cast<TTamponLuEnPlace*>(binaire->GetStream());
      if (tampon) debutDansTampon = octets - tampon->Octets();
    } else {
      LireBlocStream(AFormatter, contenu);
      if (contenu.GetSize() == 0) return {};
    }
  } else {
    core::TStream* disque = FFichier->Stream();
    const int64_t taille = disque->GetSize();
    disque->SetPosition(0);
    contenu.SetSize(taille);
    if (taille > 0 && disque->Read(contenu.Donnees().data(), taille) != taille)
      throw EExceptionLectureFichier(
          Erreur(FormaterMessage(u"TNetFichier.Lire : Erreur de lecture %s", {FNomFichier})));
  }
  lu->SetPosition(0);
  TRef<IErreur> erreur;
  const String contexte = FormaterMessage(u"TNetFichier.Lire : Erreur de lecture %s", {FNomFichier});
  int64_t queueCoupee = -1;
  {
    TSubstitution substitution(*this, *lu);
    try {
      LireContenu(AListeDonneesLues, erreur, queueCoupee, tampon, debutDansTampon);
    } catch (...) {
      RelancerEnLecture(erreur, contexte);
    }
  }
  if (queueCoupee >= 0) MettreDeCoteQueueCoupee(*lu, queueCoupee, AFormatter == nullptr);
  if (!erreur) return {};
  TRef<IErreur> resultat;
  core::AjouterAErreur(erreur, resultat, contexte);
  return resultat;
}

void TNetFichier::LireContenu(std::vector<String>& AListeDonneesLues, TRef<IErreur>& AErreur, int64_t& AQueueCoupee,
                              TTamponLuEnPlace* ATampon, int64_t ADebut) {
  AvantLecture();
  TNetFormatterClass classe =
      FListeNetFormatterClass ? FListeNetFormatterClass->GetNetFormatterLecture(this) : nullptr;
  if (!classe)
    throw EExceptionFormatFichierInconnu(Erreur(u"TNetFichier.Lire : Format de fichier inconnu"));
  const TChargementBase* chargement = FContexte->Chargement();
  const bool depuisStream = chargement && chargement->LitUnStream();
  if (depuisStream && FContexte->EstFichierControle(this)) FContexte->FormatLu(classe);
  PNetFormatter lecteur = classe->Creer(this);
  lecteur->SetContexte(TRef<core::IInterface>(FContexte->ContexteSerialisation()));
  const bool avecTraduction = !depuisStream || chargement->StreamAuFormatFichier();
  const platform::GardeSortie finTraduction([this] { FContexte->SetTraduction(nullptr); });
  if (avecTraduction) FContexte->SetTraduction(lecteur.get());

  if (auto e = lecteur->LireEnteteFichier()) core::AjouterAErreur(e, AErreur, u"Erreur de lecture entête");
  while (lecteur->NetDonneeSuivante()) {
    TCustomNetDonnee* lue = nullptr;
    TRef<IErreur> e;
    try {
      e = lecteur->LireNetDonnee(lue);
    } catch (...) {
      TRef<IErreur> sous;
      RelancerEnLecture(sous, u"Erreur de lecture donnees");
    }
    if (lue) AListeDonneesLues.push_back(lue->NomDonnee());
    core::AjouterAErreur(e, AErreur, u"Erreur de lecture donnees");
    // The item's bytes are behind: its pages of the received buffer go back.
    if (ATampon) ATampon->Abandonner(ADebut + FFichier->Stream()->Position());
  }
  bool premiere = true;
  while (lecteur->CommandeSuivante()) {
    if (premiere && FContexte->VersionLue().InferieurA(FContexte->VersionEcriture(), 3))
      throw EExceptionLectureCommandesSurConversion(
          Erreur(FormaterMessage(u"%s : Erreur de lecture", {FNomFichier})));
    premiere = false;
    core::TPossede<TCommandeModification> commande;
    auto e = lecteur->LireCommande(commande);
    core::AjouterAErreur(e, AErreur, FormaterMessage(u"%s : Erreur de lecture", {FNomFichier}));
    if (commande) FContexte->CommandeLue(commande.get());
  }
  AQueueCoupee = lecteur->DebutQueueCoupee();
  ApresLecture();
}

namespace {

// A name beside AFichier that no file has yet: "<file>.queue-coupee", then
// ".queue-coupee.1", ".2"... Created exclusively, private (a command may
// carry secrets); -1 when none could be made.
int CreerFichierQueue(const std::string& AFichier, std::string& ANom) {
  for (int i = 0; i < 1000; ++i) {
    ANom = AFichier + ".queue-coupee" + (i == 0 ? std::string() : "." + std::to_string(i));
    const int fd = ::open(ANom.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool EcrireEtSynchroniser(int AFd, const uint8_t* AOctets, int64_t ATaille) {
  while (ATaille > 0) {
    const ssize_t n = ::write(AFd, AOctets, static_cast<size_t>(ATaille));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    AOctets += n;
    ATaille -= n;
  }
  return ::fsync(AFd) == 0;
}

void JournaliserQueueCoupee(const String& ATexte) {
  const String titre = u"Fin de fichier de base coupée";
  core::AjouterEvenementJournaux(u"Base", core::kPrioriteAnomalie, 1, ATexte, titre);
  if (auto& journal = TNetBase::Journal()) journal(titre, ATexte);
}

}  // namespace

void TNetFichier::MettreDeCoteQueueCoupee(const core::TStream& AContenu, int64_t ADebut, bool ADisque) {
  const int64_t taille = AContenu.GetSize() - ADebut;
  const String octets = FormaterMessage(u"%s octets à partir de l'octet %s",
                                        {platform::U16(std::to_string(taille)), platform::U16(std::to_string(ADebut))});
  // Read from a stream, the file is the sender's: only the loss is told.
  TFluxFichierVerrouille* disque = ADisque && FFichier ? FFichier->FluxDisque() : nullptr;
  if (!disque) {
    JournaliserQueueCoupee(FormaterMessage(u"%s : dernière commande incomplète ignorée (%s)", {FNomFichier, octets}));
    return;
  }
  // A file open for reading keeps its bytes: nothing is lost, and the file
  // is not changed.
  if (AccesDuMode(FModeOuverture).Acces != platform::TAccesFichier::LectureEcriture) {
    JournaliserQueueCoupee(FormaterMessage(u"%s : dernière commande incomplète ignorée (%s), fichier ouvert en lecture",
                                           {FNomFichier, octets}));
    return;
  }
  // The tail goes aside first, on disk, before the file loses it; commands
  // appended from now on then follow the last whole one.
  std::string nom;
  const int fd = CreerFichierQueue(platform::U8(FNomFichier), nom);
  const bool garde = fd >= 0 && EcrireEtSynchroniser(fd, AContenu.Octets() + ADebut, taille);
  const int cause = errno;
  if (fd >= 0) ::close(fd);
  // Left in the file, the tail would swallow the next commands appended
  // after it: the base is not loaded until it can be set aside.
  const auto refuser = [&](const String& AMessage) {
    JournaliserQueueCoupee(AMessage);
    throw EExceptionLectureFichier(Erreur(AMessage));
  };
  if (!garde) {
    if (fd >= 0) ::unlink(nom.c_str());
    refuser(FormaterMessage(u"%s : dernière commande incomplète (%s) impossible à copier à côté du fichier (%s)",
                            {FNomFichier, octets, platform::U16(std::strerror(cause))}));
  }
  if (!disque->Fichier().Tronquer(ADebut) || !disque->Fichier().Synchroniser())
    refuser(
        FormaterMessage(u"%s : dernière commande incomplète (%s) copiée dans %s mais impossible à retirer du fichier",
                        {FNomFichier, octets, platform::U16(nom)}));
  JournaliserQueueCoupee(FormaterMessage(u"%s : dernière commande incomplète retirée du fichier (%s), gardée dans %s",
                                         {FNomFichier, octets, platform::U16(nom)}));
}

PNetFormatter TNetFichier::CreerFormatterEcriture() {
  if (!FFichier && OuvrirFichier(TypeModeOuvertureFichier::GOF_LectureEcriture, false)) return nullptr;
  TNetFormatterClass classe = FListeNetFormatterClass ? FListeNetFormatterClass->GetNetFormatterEcriture() : nullptr;
  if (!classe) return nullptr;
  PNetFormatter f = classe->Creer(this);
  f->SetContexte(TRef<core::IInterface>(FContexte->ContexteSerialisation()));
  return f;
}

TRef<IErreur> TNetFichier::Ecrire(core::IFormatter* AFormatter, bool ATentativeCorrection) {
  if (!AFormatter && !FFichier) VerifierValiditeFichierOuvert(ATentativeCorrection);
  const String contexte = FormaterMessage(u"TNetFichier.Ecrire : Erreur sur écriture %s", {FNomFichier});
  TRef<IErreur> erreur;
  // A disk file open for writing and still empty (a copy's new file) holds
  // nothing a crash could lose: the content goes straight into it, without
  // its image in memory. A failure empties it again.
  TFluxFichierVerrouille* vide = !AFormatter && FFichier ? FFichier->FluxDisque() : nullptr;
  if (vide && (vide->GetSize() != 0 || AccesDuMode(FModeOuverture).Acces != platform::TAccesFichier::LectureEcriture))
    vide = nullptr;
  // Otherwise a save goes through a temporary file beside the old one,
  // renamed over it once whole and on disk.
  std::optional<platform::TRemplacementAtomique> remplacement;
  std::optional<TFluxEcritureTampon> direct;
  core::TMemoryStream contenu;
  if (vide) {
    direct.emplace(vide->Fichier());
  } else if (!AFormatter) {
    remplacement.emplace(Chemin(FNomFichier));
    std::string echec;
    if (!remplacement->Commencer(echec)) throw EExceptionEcritureFichierPhysique(Erreur(platform::U16(echec)));
    direct.emplace(remplacement->Fichier());
  } else {
    // The new content is about the size of the old one: one allocation.
    const int64_t taille = std::max(GetTailleFichier(), FTailleAttendue);
    contenu.Donnees().reserve(static_cast<size_t>(taille + taille / 8 + 4096));
  }
  bool ecrit = false;
  const platform::GardeSortie viderSiEchec([&] {
    if (vide && !ecrit) vide->Fichier().Tronquer(0);
  });
  // A write the disk took short fails the save as a whole file's failed
  // write does, whatever the formatter made of it.
  const auto terminerRemplacement = [&] {
    std::string echec;
    direct->Vider();  // a short write is kept in ErreurEcriture
    if (!remplacement->Terminer(echec, direct->ErreurEcriture()))
      throw EExceptionEcritureFichierPhysique(Erreur(platform::U16(echec)));
  };
  try {
    TSubstitution substitution(*this, direct ? static_cast<core::TStream&>(*direct) : contenu);
    AvantEcriture();
    TNetFormatterClass classe =
        FListeNetFormatterClass ? FListeNetFormatterClass->GetNetFormatterEcriture() : nullptr;
    if (!classe) return NouvelleErreur(u"TNetFichier.Ecrire : Aucune classe d'écriture trouvée");
    PNetFormatter ecrivain = classe->Creer(this);
    ecrivain->SetContexte(TRef<core::IInterface>(FContexte->ContexteSerialisation()));
    core::AjouterAErreur(ecrivain->EcrireEnteteFichier(), erreur, contexte);
    for (TCustomNetDonnee* d : FNetDonnees)
      core::AjouterAErreurFmt(ecrivain->EcrireNetDonnee(d), erreur, u"%s : Erreur d'écriture", {d->NomDonnee()});
    ApresEcriture();
  } catch (...) {
    if (remplacement && direct->ErreurEcriture() != 0) terminerRemplacement();
    throw;
  }
  if (remplacement) {
    terminerRemplacement();
    RouvrirApresRemplacement();
    return erreur;
  }
  if (direct) {
    if (!direct->Vider() || !vide->Fichier().Synchroniser()) throw EExceptionEcritureFichierPhysique(Erreur(contexte));
    ecrit = true;
    FNecessiteFlush = false;
    return erreur;
  }
  if (AFormatter) {
    contenu.SetPosition(0);
    EcrireBlocStream(AFormatter, contenu);
    return erreur;
  }
  RemplacerContenu(contenu);
  return erreur;
}

void TNetFichier::ReprendreFichier(TNetFichier& ASource) {
  FermerFichier();
  FFichier = std::move(ASource.FFichier);
  FModeOuverture = ASource.FModeOuverture;
  FNecessiteFlush = ASource.FNecessiteFlush;
  ASource.FNecessiteFlush = false;
}

void TNetFichier::RemplacerContenu(const core::TMemoryStream& AOctets) {
  // The old file stays whole until the new one is on disk under its name.
  std::string echec;
  if (!platform::RemplacerAtomiquement(Chemin(FNomFichier), AOctets.Memory(), AOctets.GetSize(), echec))
    throw EExceptionEcritureFichierPhysique(Erreur(platform::U16(echec)));
  RouvrirApresRemplacement();
}

void TNetFichier::RouvrirApresRemplacement() {
  const bool ouvert = FFichier != nullptr;
  FFichier.reset();
  if (ouvert) {
    if (auto e = OuvrirFichier(FModeOuverture, true)) throw EExceptionEcritureFichier(TRef<core::IResultat>(e));
  }
  FNecessiteFlush = false;
}

namespace {
// Size of the parameter block of a file's content (0 when there is none or
// it cannot be read).
Integer TailleParametres(const core::TMemoryStream& AContenu, int64_t AOffset) {
  core::TVueMemoire vue(AContenu.Memory(), AContenu.GetSize());
  core::TBinaryFormatter f(core::TEncodage::Utf8, false, &vue, false);
  vue.SetPosition(AOffset);
  String tag;
  Integer n = 0;
  if (f.ReadString(tag) < 0 || tag != u"PARAM" || f.ReadInteger(n) < 0 || n < 0 || n > vue.Restant()) return 0;
  return n;
}
}  // namespace

TRef<IErreur> TNetFichier::EcrireParametresBases() {
  const String contexte = u"Erreur lors de la réécriture des paramètres";
  if (!FFichier) return NouvelleErreur(contexte);
  core::TMemoryStream ancien;
  {
    core::TStream* disque = FFichier->Stream();
    disque->SetPosition(0);
    ancien.CopyFrom(*disque, 0);
  }
  TNetFormatterClass classe = FListeNetFormatterClass ? FListeNetFormatterClass->GetNetFormatterEcriture() : nullptr;
  if (!classe) return NouvelleErreur(u"TNetFichier.Ecrire : Aucune classe d'écriture trouvée");
  const int64_t offset = classe->GetTailleEnteteFichier();
  const Integer ancienneTaille = TailleParametres(ancien, offset);
  core::TMemoryStream nouveau;
  TRef<IErreur> erreur;
  {
    TSubstitution substitution(*this, nouveau);
    PNetFormatter ecrivain = classe->Creer(this);
    ecrivain->SetContexte(TRef<core::IInterface>(FContexte->ContexteSerialisation()));
    core::AjouterAErreur(ecrivain->EcrireEnteteFichier(), erreur, contexte);
  }
  if (TailleParametres(nouveau, offset) != ancienneTaille || nouveau.GetSize() > ancien.GetSize()) {
    core::AjouterAErreur(Ecrire(nullptr, true), erreur, contexte);
    Flush();
    return erreur;
  }
  // Same size: the new start, then the old records and appended commands.
  nouveau.SetPosition(nouveau.GetSize());
  nouveau.Write(ancien.Memory() + nouveau.GetSize(), ancien.GetSize() - nouveau.GetSize());
  RemplacerContenu(nouveau);
  return erreur;
}

TRef<IErreur> TNetFichier::EcrireCommandes(const std::vector<TCommandeModification*>& ACommandes) {
  const String contexte = FormaterMessage(u"TNetFichier.EcrireCommandes : Erreur sur écriture commandes %s", {FNomFichier});
  if (!FFichier) throw EExceptionEcritureFichier(Erreur(contexte));
  struct TFlushDemande {
    bool& F;
    ~TFlushDemande() { F = true; }
  } flushDemande{FNecessiteFlush};
  TRef<IErreur> erreur;
  core::TMemoryStream contenu;
  TFluxFichierVerrouille* disque = FFichier->FluxDisque();
  core::TStream* cible = FFichier->Stream();
  {
    TSubstitution substitution(*this, contenu);
    TNetFormatterClass classe =
        FListeNetFormatterClass ? FListeNetFormatterClass->GetNetFormatterEcriture() : nullptr;
    if (!classe) return NouvelleErreur(u"TNetFichier.Lire : Format de fichier inconnu");
    PNetFormatter ecrivain = classe->Creer(this);
    ecrivain->SetContexte(TRef<core::IInterface>(FContexte->ContexteSerialisation()));
    for (TCommandeModification* c : ACommandes) core::AjouterAErreur(ecrivain->EcrireCommande(c), erreur, contexte);
  }
  try {
    cible->Seek(0, core::TOrigineFlux::soFromEnd);
    const int64_t fin = cible->Position();
    if (cible->Write(contenu.Memory(), contenu.GetSize()) != contenu.GetSize()) {
      // A partial record would be read as damage: the file is put back.
      const String cause =
          disque ? u" : " + platform::U16(platform::TexteErreurEcriture(disque->Fichier().DerniereErreurEcriture()))
                 : String();
      if (disque) disque->Fichier().Tronquer(fin);
      throw EExceptionEcritureFichier(Erreur(contexte + cause));
    }
  } catch (EExceptionEcritureFichier&) {
    throw;
  } catch (std::exception& e) {
    throw EExceptionEcritureFichier(Erreur(MessageDe(e)));
  }
  return erreur;
}

void TNetFichier::SerialiserFichier(core::IFormatter* AFormatter) {
  const bool ouvertIci = !FFichier;
  if (ouvertIci) {
    if (auto e = OuvrirFichier(TypeModeOuvertureFichier::GOF_LectureSeule, true))
      throw EExceptionLectureFichier(TRef<core::IResultat>(e));
  }
  core::TStream* s = FFichier->Stream();
  s->SetPosition(0);
  EcrireBlocStream(AFormatter, *s);
  if (ouvertIci) FermerFichier();
}

TRef<IErreur> TNetFichier::CopierFichier(const String& ANomCopie, bool ACopieOS, bool AForcerSuffixe) {
  String cible = ANomCopie;
  if (AForcerSuffixe) cible = platform::DepuisChemin(Chemin(ANomCopie).replace_extension(Chemin(FSuffixe)));
  const auto echec = [&] {
    return NouvelleErreur(FormaterMessage(u"Impossible de copier le fichier %s en %s", {FNomFichier, cible}));
  };
  try {
    if (ACopieOS && LeFichierExiste()) return CopierFichierDisque(FNomFichier, cible, true) ? TRef<IErreur>() : echec();
    if (!ACopieOS && FFichier) {
      TFichierReseau copie(cible, TypeModeOuvertureFichier::GOF_LectureEcriture, true, true, false);
      core::TStream* s = FFichier->Stream();
      s->SetPosition(0);
      copie.Stream()->CopyFrom(*s, s->GetSize());
      return {};
    }
  } catch (...) {
  }
  return echec();
}

bool TNetFichier::ZipperFichier(TCompresseurZip& AZipper) {
  if (!LeFichierExiste() || !FFichier) return false;
  core::TStream* s = FFichier->Stream();
  s->SetPosition(0);
  return AZipper.AjouterFichierDepuisStream(FNomFichier, *s, true);
}

}  // namespace objectdb
