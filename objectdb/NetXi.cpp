#include "objectdb/NetXi.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>
#include <optional>
#include <typeinfo>
#include <utility>

#include "core/InterfacesApplication.h"
#include "core/PlanArticle.h"
#include "objectdb/BaseXi.h"
#include "objectdb/LectureEnPlace.h"
#include "objectdb/ChargementBase.h"
#include "platform/GardeSortie.h"
#include "platform/Texte.h"

namespace objectdb {

using core::FormaterMessage;
using core::Int64;
using core::IErreur;
using core::IFormatter;
using core::NouvelleErreur;
using core::TConteneurParametre;
using core::TypeClasseFormatSerialisation;

namespace {
String TexteException(const std::exception& e) {
  if (auto* s = dynamic_cast<const core::EExceptionSerialisable*>(&e)) return s->Message();
  if (auto* x = dynamic_cast<const EExceptionXi*>(&e)) return x->Message();
  return platform::Utf8VersUtf16(e.what());
}

// Adds AFille (when there is one) under a parent of that message.
void AjouterSous(const TRef<IErreur>& AFille, TRef<IErreur>& AParent, const String& AMessage) {
  core::AjouterAErreur(AFille, AParent, AMessage);
}
}  // namespace

// ---- TCustomNetDonnee ----

TCustomNetDonnee::TCustomNetDonnee(core::IInterface* ANetBase, const String& ANomDonnee)
    : core::TObjetSerialisable(false), FNomDonnee(ANomDonnee), FNetBase(ANetBase) {
  FInfosNetBase = core::Interroger<IInfosNetBase>(ANetBase);
}

TCustomNetDonnee::~TCustomNetDonnee() {
  for (auto& f : FOnDelete)
    if (f) f(this);
}

bool TCustomNetDonnee::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<INetEnvoiPartiel>(this, AIID, AObjet) || core::TObjetSerialisable::GetInterfacePropre(AIID, AObjet);
}

bool TCustomNetDonnee::EtatBase(TypeEtatBase AEtat) const {
  return FInfosNetBase && FInfosNetBase->GetEtatsBase().Contient(AEtat);
}

void TCustomNetDonnee::SetVersionCreation(Cardinal AVersion, Cardinal ASousVersion, Cardinal ARelease,
                                          Cardinal ASousRelease) {
  FVersionCreation = core::TypeVersion(AVersion, ASousVersion, ARelease, ASousRelease);
}

void TCustomNetDonnee::SetEnvoiPartiel(bool AValeur) {
  if (AValeur == FEnvoiPartiel) return;
  FEnvoiPartiel = AValeur;
  if (AValeur)
    ActiverEnvoiPartiel();
  else
    DesactiverEnvoiPartiel();
}

TRef<IErreur> TCustomNetDonnee::TraiterCommandeModification(TCommandeModification*) { return {}; }

namespace {
// Runs every step, each reporting into its own error; the reports gather
// under one parent carrying AMessage, nil when every step went well.
[[nodiscard]] TRef<IErreur> EnchainerEtapes(const String& AMessage,
                                            std::initializer_list<std::function<void(TRef<IErreur>&)>> AEtapes) {
  TRef<IErreur> erreur;
  for (const auto& etape : AEtapes) {
    TRef<IErreur> e;
    etape(e);
    AjouterSous(e, erreur, AMessage);
  }
  return erreur;
}
}  // namespace

void TCustomNetDonnee::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  TRef<IErreur> erreur =
      EnchainerEtapes(FormaterMessage(u"Erreur de désérialisation NetDonnee %s", {FNomDonnee}),
                      {[&](TRef<IErreur>& e) { FaireAvantLectureDonnee(e); },
                       [&](TRef<IErreur>& e) { LireEntete(AFormatter, e); },
                       [&](TRef<IErreur>& e) { LireContenu(AFormatter, e); },
                       [&](TRef<IErreur>& e) { FaireApresLectureDonnee(e); }});
  if (erreur) throw EExceptionDeserializationNetDonnee(TRef<core::IResultat>(erreur));
}

void TCustomNetDonnee::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  TRef<IErreur> erreur =
      EnchainerEtapes(FormaterMessage(u"Erreur de sérialisation NetDonnee %s", {FNomDonnee}),
                      {[&](TRef<IErreur>& e) { FaireAvantEcritureDonnee(e); },
                       [&](TRef<IErreur>& e) { EcrireEntete(AFormatter, e); },
                       [&](TRef<IErreur>& e) { EcrireContenu(AFormatter, e); },
                       [&](TRef<IErreur>& e) { FaireApresEcritureDonnee(e); }});
  if (erreur) throw EExceptionSerializationNetDonnee(TRef<core::IResultat>(erreur));
}

bool TGestionnaireArticlesInitiaux::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IGestionnaireArticlesInitiaux>(this, AIID, AObjet) ||
         core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

bool TErreurAbandonLectureArticle::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IErreurAbandonLectureArticle>(this, AIID, AObjet) || core::TErreur::GetInterfacePropre(AIID, AObjet);
}

bool TErreurAbandonEcritureArticle::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IErreurAbandonEcritureArticle>(this, AIID, AObjet) || core::TErreur::GetInterfacePropre(AIID, AObjet);
}

// ---- TCustomNetTable ----

TCustomNetTable::TCustomNetTable(core::IInterface* ANetBase, const String& ANomTable, Cardinal ANoVersion,
                                 Cardinal ANoSousVersion, Cardinal ANoRelease, Cardinal ANoSousRelease)
    : TCustomNetDonnee(ANetBase, ANomTable) {
  SetVersionCreation(ANoVersion, ANoSousVersion, ANoRelease, ANoSousRelease);
}

TCustomNetTable::~TCustomNetTable() {
  if (FConteneurNetArticle) DetruireConteneurNetArticle(FConteneurNetArticle);
  if (FConteneurLibre && FSerialisateur) FSerialisateur->DetruireConteneur(FConteneurLibre);
}

void TCustomNetTable::AfterConstruction() {
  TCustomNetDonnee::AfterConstruction();
  FInfosArticle = GetInfosArticle();
  FSerialisateur = CreerSerialisateur(FInfosArticle);
  FConteneurNetArticle = CreerConteneurNetArticle();
}

TConteneurParametre* TCustomNetTable::CreerConteneurNetArticle() {
  if (FConteneurLibre) return std::exchange(FConteneurLibre, nullptr);
  return FSerialisateur ? FSerialisateur->CreerConteneur(FNomDonnee) : nullptr;
}

void TCustomNetTable::DetruireConteneurNetArticle(TConteneurParametre* AConteneur) {
  if (!AConteneur || !FSerialisateur) return;
  core::TSerialisateurParametre* natif = FSerialisateur->SerialisateurNatif();
  if (FConteneurLibre || !natif || !natif->AvecTypeNatif()) {
    FSerialisateur->DetruireConteneur(AConteneur);
    return;
  }
  // Emptied as a new one would be, and kept for the next command.
  natif->Effacer(AConteneur->AdresseValeur(), false);
  FConteneurLibre = AConteneur;
}

Integer TCustomNetTable::TailleNetArticle() const { return FSerialisateur ? FSerialisateur->TailleMemoire() : 0; }

void TCustomNetTable::FaireApresLectureDonnee(TRef<IErreur>& AErreur) {
  TCustomNetDonnee::FaireApresLectureDonnee(AErreur);
  if (AErreur) return;
  const TChargementBase* chargement = FInfosNetBase ? FInfosNetBase->GetChargement() : nullptr;
  GererArticlesInitiaux(chargement && chargement->ArticlesInitiauxCherchesSeulement());
}

void TCustomNetTable::GererArticlesInitiaux(bool AChercherSeulement) {
  if (!FGestionnaireArticlesInitiaux) return;
  try {
    const Integer nombre = GetNombreArticles();
    FGestionnaireArticlesInitiaux->GererArticleVide(AChercherSeulement);
    FGestionnaireArticlesInitiaux->GererArticlesPreExistants(AChercherSeulement);
    if (!AChercherSeulement) FGestionnaireArticlesInitiaux->GererArticlesExemples(nombre);
  } catch (...) {
    // Initial records are a convenience: their failure never stops a load.
    core::JournaliserExceptionIgnoree(u"Base", FormaterMessage(u"%s : articles initiaux non gérés", {FNomDonnee}));
  }
}

void TCustomNetTable::SauverInfos(TInfosNetTables& AInfos) {
  auto info = CreerInfo();
  if (!info) return;
  SauverInfo(*info);
  AInfos[FNomDonnee].reset(info.release());
}

void TCustomNetTable::RestaurerInfos(const TInfosNetTables& AInfos) {
  auto it = AInfos.find(FNomDonnee);
  if (it == AInfos.end()) return;
  if (auto* info = dynamic_cast<const TInfoCustomNetTable*>(it->second.get())) RestaurerInfo(*info);
}

// ---- TNetXi ----

TNetXi::TNetXi(core::IInterface* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi, const String& ANomTable,
               Cardinal ANoVersion, Cardinal ANoSousVersion, Cardinal ANoRelease, Cardinal ANoSousRelease)
    : TCustomNetTable(ANetBase, ANomTable, ANoVersion, ANoSousVersion, ANoRelease, ANoSousRelease),
      FXi(AXi),
      FBaseXi(ABaseXi) {
  if (FXi && !EtatBase(TypeEtatBase::ebCopieNonProprietaire)) {
    FXi->SetPersistance(this);
    FPersistanceEnregistree = true;
  }
  FSessionDeTravail = core::Interroger<ISessionDeTravail>(ANetBase);
}

TNetXi::~TNetXi() {
  if (FPersistanceEnregistree && FXi && FXi->GetPersistance() == this) FXi->SetPersistance(nullptr);
}

bool TNetXi::ImageDeTrou(TConteneurParametre* AConteneur) {
  if (!AConteneur || !FSerialisateur) return false;
  // The image as stored: every byte 0xFF. Asked once per record read, so
  // one formatter per thread is kept and emptied rather than made anew.
  thread_local std::unique_ptr<core::TBinaryFormatter, core::TLibereur> f(core::Creer<core::TBinaryFormatter>());
  auto* m = dynamic_cast<core::TMemoryStream*>(f->Stream());
  if (!m) return false;
  m->Clear();
  FSerialisateur->ConteneurVersFormateur(AConteneur, f.get(), true);
  if (m->GetSize() == 0) return false;
  for (uint8_t o : m->Donnees())
    if (o != 0xFF) return false;
  return true;
}

void TNetXi::LireNetArticle(IFormatter* AFormateur, TConteneurParametre* AConteneur) {
  if (FInfosArticle.SerialisationManuelle) {
    LireNetArticleALaMain(AFormateur, AConteneur);
    return;
  }
  if (!FSerialisateur || !AConteneur) throw EExceptionLectureFichier(u"Table sans format d'article : " + FNomDonnee);
  FSerialisateur->FormateurVersConteneur(AConteneur, AFormateur, true);
}

void TNetXi::EcrireNetArticle(IFormatter* AFormateur, TConteneurParametre* AConteneur) {
  if (FInfosArticle.SerialisationManuelle) {
    EcrireNetArticleALaMain(AFormateur, AConteneur);
    return;
  }
  if (!FSerialisateur || !AConteneur) throw EExceptionEcritureFichier(u"Table sans format d'article : " + FNomDonnee);
  FSerialisateur->ConteneurVersFormateur(AConteneur, AFormateur, true);
}

void TNetXi::LireArticleEx(TConteneurParametre* AConteneur, IFormatter* AFormateur, void* AArticle) {
  LireNetArticle(AFormateur, AConteneur);
  if (auto e = DeserialiserArticle_(AConteneur, AArticle, TypeNetCommande::C)) e->DeclencherException();
}

void TNetXi::EcrireArticleEx(const void* AArticle, IFormatter* AFormateur) {
  if (auto e = SerialiserArticle_(AArticle, FConteneurNetArticle, TypeNetCommande::C, 0)) e->DeclencherException();
  EcrireNetArticle(AFormateur, FConteneurNetArticle);
}

void TNetXi::SerialisationXiArticle(Cardinal ANumeroArticle, Cardinal& AIdent, TConteneurParametre* AConteneur) {
  AIdent = 0;
  if (!FXi) return;
  const void* contenu = FXi->Contenu(ANumeroArticle);
  if (!contenu) return;
  if (auto e = SerialiserArticle_(contenu, AConteneur, TypeNetCommande::M, ANumeroArticle)) e->DeclencherException();
  AIdent = FXi->GetIdent_(contenu);
}

Cardinal TNetXi::GetIdentAEnvoyer(Integer AIndice) const {
  if (AIndice < 0 || AIndice >= NombreElementsAEnvoyer()) return 0;
  auto it = FTableauArticles.begin();
  std::advance(it, AIndice);
  return *it;
}

core::TCardinalDynArray TNetXi::GetTableauDArticles() const {
  return FXi ? FXi->NumerosArticles() : core::TCardinalDynArray();
}

String TNetXi::StrTexteErreurArticleInexistant() const {
  return FormaterMessage(u"Article inexistant %s (%s)", {FNomDonnee, ClassName()});
}

void TNetXi::AjouterErreurDeserialisation(TRef<IErreur>& AErreur, const String& ATexte) const {
  AjouterSous(NouvelleErreur(ATexte), AErreur,
              FormaterMessage(u"Erreur conversion déserialisation %s (%s)", {FNomDonnee, ClassName()}));
}

void TNetXi::AjouterErreurSerialisation(TRef<IErreur>& AErreur, const String& ATexte) const {
  AjouterSous(NouvelleErreur(ATexte), AErreur, FormaterMessage(u"Erreur conversion sérialisation %s", {FNomDonnee}));
}

void TNetXi::SignalerChangementSession() {
  if (FSessionDeTravail) FSessionDeTravail->DeclencherSessionModifiee();
}

// --- reading ---

namespace {
// A table's working record, given back however the reading ends.
struct TBufferTemporaire {
  explicit TBufferTemporaire(TXiClientServeur_& AXi) : Xi(AXi), Article(AXi.AllouerBufferTemporaire()) {}
  ~TBufferTemporaire() { Xi.LibererBufferTemporaire(Article); }
  TBufferTemporaire(const TBufferTemporaire&) = delete;
  TBufferTemporaire& operator=(const TBufferTemporaire&) = delete;
  TXiClientServeur_& Xi;
  void* const Article;
};

// What LireEnPlace took from the stream.
enum class TypeLuEnPlace { rien, tag, tagEtImage };
}  // namespace

// The stream a section's records are read from in place, asked of the
// formatter once per section rather than once per record, and its bytes,
// size and position through TAccesFlux. Per record that spares the five
// virtual calls which, beside a record of a few dozen bytes, cost a load a
// good share of its time.
class TFluxSection {
 public:
  explicit TFluxSection(IFormatter& AFormatter) : FAcces(AFormatter.FluxBrutUtf8()) {}
  // The section of a table whose records carry their tag and whose images
  // APlan reads into AImage: its common record is read by LireArticleEcrit.
  TFluxSection(IFormatter& AFormatter, const core::TPlanArticle* APlan, void* AImage) : TFluxSection(AFormatter) {
    // A growable stream in memory, of that class exactly: its position is
    // then asked and set in line.
    FMemoire = FAcces.EnMemoire();
    FOctets = APlan && AImage && FMemoire ? FMemoire->core::TMemoryStream::Octets() : nullptr;
    if (!FOctets) return;
    FTaille = FMemoire->core::TMemoryStream::GetSize();
    FPlan = APlan;
    FImage = AImage;
    FTailleBloc = APlan->TailleBloc();
    FBloc = static_cast<uint8_t*>(AImage) + APlan->OffsetBloc();
  }

  // The common record, "ArTi" and its whole image, read in place; false,
  // with nothing taken from the stream, for any other (another tag, the
  // bytes ending early, a section without a plan), which the caller then
  // reads as before (an image cut short, partly read into the holder, is
  // read into it again the same way). The bytes and their size are taken
  // once per section: a section only reads its stream.
  bool LireArticleEcrit() const {
    if (!FOctets) return false;
    const Int64 position = FMemoire->PositionEnMemoire();
    constexpr Int64 tailleTag = Int64{sizeof(Cardinal)};
    if (FTailleBloc > 0) [[likely]] {
      // A packed image: one bound for the tag and the image, either cut
      // short being read as before, and the plan's one copy made here.
      if (FTaille - position < tailleTag + FTailleBloc || Tag(position) != kTagArticleEcrit) return false;
      core::TPlanArticle::CopierBloc(FBloc, FOctets + position + tailleTag, static_cast<size_t>(FTailleBloc));
      FMemoire->PlacerEnMemoire(position + tailleTag + FTailleBloc);
      return true;
    }
    if (FTaille - position < tailleTag || Tag(position) != kTagArticleEcrit) return false;
    const Int64 debut = position + tailleTag;
    const Int64 lu = FPlan->Lire(FOctets + debut, FTaille - debut, FImage);
    if (lu < 0) return false;
    FMemoire->PlacerEnMemoire(debut + lu);
    return true;
  }
  const uint8_t* Octets() const { return FAcces.Flux() ? FAcces.Octets() : nullptr; }
  Int64 Taille() const { return FAcces.Taille(); }
  Int64 Position() const { return FAcces.Position(); }
  void SetPosition(Int64 APosition) const { FAcces.SetPosition(APosition); }

 private:
  Cardinal Tag(Int64 APosition) const {
    Cardinal tag;
    std::memcpy(&tag, FOctets + APosition, sizeof tag);  // the formatter's own byte order
    return tag;
  }

  TAccesFlux FAcces;
  core::TMemoryStream* FMemoire = nullptr;
  const uint8_t* FOctets = nullptr;  // null: no record is read by LireArticleEcrit
  Int64 FTaille = 0;
  const core::TPlanArticle* FPlan = nullptr;
  void* FImage = nullptr;
  Int64 FTailleBloc = 0;  // the plan's one run, 0 when its image is not one
  uint8_t* FBloc = nullptr;
};

namespace {
// A record's tag and, when the tag says it was written and a plan is
// given, its image, read in place from a plain binary stream held in
// memory: one position asked and one set per record, where the formatter's
// reads and the serializer's take a score of virtual calls, which cost a
// load of small records as much as reading the bytes. Nothing is taken from
// any other formatter or stream, nor from a stream that ends inside the
// tag; an image that ends early is left to the serializer. The caller then
// reads the rest as before, which also reports the failure. Out of line:
// the section's loop reads its common records itself (LireArticleEcrit).
[[gnu::noinline]] TypeLuEnPlace LireEnPlace(const TFluxSection& AFlux, const core::TPlanArticle* APlan, Cardinal& ATag, void* AImage) {
  const uint8_t* octets = AFlux.Octets();
  if (!octets) return TypeLuEnPlace::rien;
  Int64 position = AFlux.Position();
  const Int64 taille = AFlux.Taille();
  if (taille - position < Int64{sizeof ATag}) return TypeLuEnPlace::rien;
  std::memcpy(&ATag, octets + position, sizeof ATag);  // the formatter's own byte order
  position += Int64{sizeof ATag};
  if (APlan && ATag == kTagArticleEcrit) {
    const Int64 lu = APlan->Lire(octets + position, taille - position, AImage);
    if (lu >= 0) {
      AFlux.SetPosition(position + lu);
      return TypeLuEnPlace::tagEtImage;
    }
  }
  AFlux.SetPosition(position);
  return TypeLuEnPlace::tag;
}
}  // namespace

// Only the record serializer itself reads through its plan; a table coded
// by hand, or a serializer of another class, keeps its own reading.
const core::TPlanArticle* TNetXi::PlanDeLecture() const {
  if (FInfosArticle.SerialisationManuelle || !FSerialisateur || !FConteneurNetArticle) return nullptr;
  core::TSerialisateurParametre* natif = FSerialisateur->SerialisateurNatif();
  if (!natif || typeid(*natif) != typeid(core::TSerialisateurParametreRecord)) return nullptr;
  return static_cast<const core::TSerialisateurParametreRecord*>(natif)->Plan();
}

void TNetXi::LireContenu(IFormatter* AFormatter, TRef<IErreur>& AErreur) {
  TRef<IErreur> erreurs;
  if (FNbArticles > 0) {
    if (!FXi) throw EExceptionLectureFichier(u"Table absente : " + FNomDonnee);
    PreparerChargement(AFormatter);
    const TBufferTemporaire tampon(*FXi);
    FPlanSection = PlanDeLecture();
    const platform::GardeSortie finSection([this] { FPlanSection = nullptr; });
    // The unique keys are checked once, at the end, when the section can be
    // read again. Should two rows' keys be equal (or, for floating-point
    // fields, near enough to be), the rows are dropped and the section read
    // again row by row: its refusals, messages and rows kept are then those
    // of a reading row by row alone, a read error's included.
    core::TStream* flux = AFormatter->GetStream();
    const bool differe = FUnicitesDiffereesAuChargement && flux && !FGestionCleEtrangereALaPosition &&
                         SectionRelisible() && FXi->DiffererUnicites();
    const Int64 debut = differe ? flux->Position() : 0;
    const Cardinal compteur = FXi->CompteurIdent();
    bool relire = false;
    try {
      LireArticles(AFormatter, tampon.Article, erreurs);
      relire = differe && !FXi->TerminerUnicitesDifferees();
    } catch (...) {
      if (!differe || FXi->TerminerUnicitesDifferees()) throw;
      relire = true;
    }
    if (relire) {
      FXi->Vider();
      FXi->SetCompteurIdent(compteur);
      RecommencerSection();
      erreurs = nullptr;
      flux->SetPosition(debut);
      PreparerChargement(AFormatter);
      LireArticles(AFormatter, tampon.Article, erreurs);
    }
    FXi->TasserApresChargement();
  }
  AjouterSous(erreurs, AErreur, FormaterMessage(u"LireDonnee %s : Erreur chargement", {FNomDonnee}));
}

// Flattened: the record's reading is inlined into the loop, whose call and
// frame per record cost as much as a record's conversion.
[[gnu::flatten]] void TNetXi::LireArticles(IFormatter* AFormatter, void* AArticle, TRef<IErreur>& AErreur) {
  const TFluxSection flux(*AFormatter, FInfosArticle.GestionCanaryArticle ? FPlanSection : nullptr,
                          FPlanSection ? FConteneurNetArticle->AdresseValeur() : nullptr);
  // Each record starts from a new one, as if the buffer were taken afresh:
  // InitialiserArticle_, before the record is converted, empties it first.
  for (Integer i = 0; i < FNbArticles; ++i) LireUnArticle(AFormatter, flux, AArticle, AErreur);
}

// A table emptied for a load takes the storage of the section's rows at
// once. The header's count is bounded by the bytes left (a record takes at
// least its tag), so a damaged header cannot make it take more.
void TNetXi::PreparerChargement(IFormatter* AFormatter) {
  if (FXi->NombreArticles() != 0 || FXi->PlusGrandNumero() != 0) return;
  const core::TStream* flux = AFormatter->GetStream();
  if (!flux) return;
  const Int64 parArticle = FInfosArticle.GestionCanaryArticle ? Int64{sizeof(Cardinal)} : Int64{1};
  const Int64 possibles = std::max<Int64>(0, flux->Restant()) / parArticle;
  FXi->PreparerCreations(static_cast<Cardinal>(std::min<Int64>(FNbArticles, possibles)));
}

namespace {
// A record's errors, built out of the reading loop: a section of a million
// records raises none, and their messages kept in line would crowd the loop.
[[gnu::cold, gnu::noinline]] TRef<IErreur> ErreurNommee(const char16_t* AFormat, const String& ANom) {
  return NouvelleErreur(FormaterMessage(AFormat, {ANom}));
}

[[gnu::cold, gnu::noinline]] void AjouterErreurArticle(const TRef<IErreur>& AFille, TRef<IErreur>& AErreur,
                                                     const String& ANom) {
  AjouterSous(AFille, AErreur, FormaterMessage(u"LireArticle %s : Erreur de convertion", {ANom}));
}

[[noreturn, gnu::cold, gnu::noinline]] void LeverCanaryNonVerifie(const String& ANom) {
  throw EExceptionLectureFichier(FormaterMessage(u"%s - Canary article non vérifié (décalage ?)", {ANom}));
}

// A result a load expects nil, made in place from the call that gives it:
// destroyed without a call when it is nil, as it is for nearly every
// record, where a reference's destructor is a call per record and result.
class TResultatLu {
 public:
  template <class F>
  explicit TResultatLu(F&& AAppel) {
    ::new (static_cast<void*>(&FRef)) TRef<IErreur>(AAppel());
  }
  ~TResultatLu() {
    if (FRef.Get()) FRef.~TRef();
  }
  TResultatLu(const TResultatLu&) = delete;
  TResultatLu& operator=(const TResultatLu&) = delete;
  explicit operator bool() const { return FRef.Get() != nullptr; }
  const TRef<IErreur>& Ref() const { return FRef; }

 private:
  union {
    TRef<IErreur> FRef;
  };
};
}  // namespace

void TNetXi::LireUnArticle(IFormatter* AFormatter, const TFluxSection& ASection, void* article, TRef<IErreur>& AErreur) {
  // Only asked for when someone listens: a seek per record is not free.
  Int64 position = 0;
  if (FGestionCleEtrangereALaPosition) [[unlikely]]
    if (core::TStream* flux = AFormatter->GetStream()) position = flux->Position();
  // The parent of this record's errors, made only when there is one.
  const auto ajouter = [&](const TRef<IErreur>& AFille) {
    if (AFille) AjouterErreurArticle(AFille, AErreur, FNomDonnee);
  };
  TypeLuEnPlace enPlace = TypeLuEnPlace::rien;
  if (ASection.LireArticleEcrit()) [[likely]] {
    enPlace = TypeLuEnPlace::tagEtImage;
  } else if (FInfosArticle.GestionCanaryArticle) {
    Cardinal tag = 0;
    void* const image = FPlanSection ? FConteneurNetArticle->AdresseValeur() : nullptr;
    enPlace = LireEnPlace(ASection, FPlanSection, tag, image);
    if ((enPlace == TypeLuEnPlace::rien && AFormatter->ReadCardinal(tag) < 0) ||
        (tag != kTagArticleEcrit && tag != kTagArticleNonEcrit))
      LeverCanaryNonVerifie(FNomDonnee);
    if (tag == kTagArticleNonEcrit) {
      ajouter(ErreurNommee(u"%s - Article non écrit", FNomDonnee));
      return;
    }
  }
  try {
    if (enPlace != TypeLuEnPlace::tagEtImage) LireNetArticle(AFormatter, FConteneurNetArticle);
  } catch (const EExceptionLectureFichier&) {
    throw;
  } catch (const std::exception& e) {
    throw EExceptionLectureFichier(TexteException(e));
  }
  if (EstUnTrou(FConteneurNetArticle)) return;
  try {
    FXi->InitialiserArticle_(article);
    {
      // Made in place: no reference is taken and dropped per record. Its
      // scope ends at its test, which then also serves its destructor.
      const TResultatLu e([&] {
        FConteneurCedable = FConteneurNetArticle;
        const platform::GardeSortie finCession([this] { FConteneurCedable = nullptr; });
        return DeserialiserArticle_(FConteneurNetArticle, article, TypeNetCommande::C);
      });
      if (e) {
        if (core::Supporte<IErreurAbandonLectureArticle>(static_cast<core::IInterface*>(e.Ref().Get()))) return;
        ajouter(e.Ref());
      }
    }
    const Cardinal ident = FXi->AIdents() ? FXi->GetIdent_(article) : 1;
    if (ident == 0) {
      ajouter(ErreurNommee(u"LireArticle %s : Ident = 0", FNomDonnee));
      AbandonnerArticle(article);
      return;
    }
    if (FXi->AIdents() && ident > FXi->CompteurIdent()) {
      FXi->SetCompteurIdent(ident);
      if (SignalerDesynchronisationIdent())
        AjouterSous(ErreurNommee(u"LireArticle %s : Désynchronisation compteur ident", FNomDonnee), AErreur,
                    FormaterMessage(u"LireArticle %s : warning lecture", {FNomDonnee}));
    }
    const Cardinal numero = FXi->CreerArticleCharge(article);
    if (numero == 0) {
      ajouter(ErreurNommee(u"LireArticle %s : Erreur de création - index", FNomDonnee));
      AbandonnerArticle(article);
      return;
    }
    if (FGestionCleEtrangereALaPosition) FGestionCleEtrangereALaPosition->ArticleLuALaPosition(FXi, numero, position);
    if (const TResultatLu apres{[&] { return FaireApresChargementArticle(numero); }}) ajouter(apres.Ref());
  } catch (const EExceptionLectureFichier&) {
    throw;
  } catch (const std::exception& e) {
    ajouter(NouvelleErreur(TexteException(e)));
  }
}

// --- writing ---

void TNetXi::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  FNbArticles = 0;
  if (FEnvoiPartiel) {
    // Only idents that name a record are written: the header counts those.
    for (Cardinal ident : FTableauArticles)
      if (FXi && FXi->IdentEnNumero(ident) != 0) ++FNbArticles;
  } else {
    FNbArticles = GetNombreArticles();
  }
  TCustomNetTable::SerialiserTout(AFormatter, AFormat);
}

void TNetXi::EcrireContenu(IFormatter* AFormatter, TRef<IErreur>& AErreur) {
  TRef<IErreur> erreurs;
  if (FEnvoiPartiel) {
    for (Cardinal ident : FTableauArticles) {
      const Cardinal numero = FXi ? FXi->IdentEnNumero(ident) : 0;
      if (numero != 0) EcrireUnArticle(AFormatter, numero, erreurs);
    }
  } else if (FXi) {
    const auto numeros = FXi->ListeArticlesParIdent();
    for (Cardinal n : numeros) EcrireUnArticle(AFormatter, n, erreurs);
    if (static_cast<Integer>(numeros.size()) != FNbArticles)
      throw EExceptionEcritureFichier(
          FormaterMessage(u"%s : nombre d'articles écrits différent du nombre annoncé", {FNomDonnee}));
  }
  AjouterSous(erreurs, AErreur, FormaterMessage(u"Erreur écriture données de la table %s", {FNomDonnee}));
}

void TNetXi::EcrireUnArticle(IFormatter* AFormatter, Cardinal ANumero, TRef<IErreur>& AErreur) {
  const auto ajouter = [&AErreur](const TRef<IErreur>& e) {
    if (AErreur) AErreur->Add(e);
    else AErreur = e;
  };
  const void* contenu = FXi->Contenu(ANumero);
  if (!contenu) {
    ajouter(NouvelleErreur(u"Demande écriture article inexistant"));
    return;
  }
  TRef<IErreur> erreur;
  bool image = true;
  try {
    erreur = SerialiserArticle_(contenu, FConteneurNetArticle, TypeNetCommande::M, ANumero);
    image = !erreur || !core::Supporte<IErreurAbandonEcritureArticle>(static_cast<core::IInterface*>(erreur.Get()));
  } catch (const EExceptionSerialisationArticle& e) {
    erreur = NouvelleErreur(e.Message());
    image = false;
  } catch (const std::exception& e) {
    erreur = NouvelleErreur(u"Exception = " + TexteException(e));
    image = false;
  }
  // A reported error with a whole image (a reference to no row, written as
  // ident 0) keeps the row: dropping it would lose it at the next load.
  if (erreur) ajouter(erreur);
  if (AFormatter->WriteCardinal(image ? kTagArticleEcrit : kTagArticleNonEcrit) < 0)
    throw EExceptionEcritureFichier(FormaterMessage(u"%s : Erreur écriture tag article", {FNomDonnee}));
  if (image) EcrireNetArticle(AFormatter, FConteneurNetArticle);
}

// --- local changes ---

TRef<IErreur> TNetXi::NetCreerArticle(void* AContenu, Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  if (!FXi) return NouvelleErreur(StrTexteErreurArticleInexistant());
  const Cardinal ident = FXi->CompteurIdent() + 1;
  FXi->SetIdent_(AContenu, ident);
  FaireAvantNetModificationArticle(TypeNetCommande::C, 0, AContenu);
  const Cardinal numero = FXi->CreerArticle_Untyped(AContenu);
  if (numero == 0) {
    auto r = core::CreerRef<TResultatBaseCreationImpossible>();
    r->FTableXi = FXi;
    r->FNetTable = this;
    if (FXi->FResultat == TXi::kCreationRefusee) r->FIdentifiantIndexErreur = u"index";
    return TRef<IErreur>(r.Get());
  }
  FXi->SetCompteurIdent(ident);
  NetModifier(TypeNetCommande::C, numero);
  SignalerChangementSession();
  FaireApresNetModificationArticle(TypeNetCommande::C, numero);
  // The record as stored, after indexes and references had their say.
  FXi->GetContenuArticle_(numero, AContenu);
  ANumeroCree = numero;
  return {};
}

TRef<IErreur> TNetXi::NetModifierArticle(Cardinal ANumero, void* AContenu) {
  if (!FXi) return NouvelleErreur(StrTexteErreurArticleInexistant());
  FaireAvantNetModificationArticle(TypeNetCommande::M, ANumero, AContenu);
  if (!FXi->ModifierArticle_Untyped(ANumero, AContenu)) {
    auto r = core::CreerRef<TResultatBaseModificationImpossible>();
    r->FTableXi = FXi;
    r->FNetTable = this;
    if (FXi->FResultat == TXi::kModificationRefusee) r->FIdentifiantIndexErreur = u"index";
    return TRef<IErreur>(r.Get());
  }
  NetModifier(TypeNetCommande::M, ANumero);
  SignalerChangementSession();
  FaireApresNetModificationArticle(TypeNetCommande::M, ANumero);
  FXi->GetContenuArticle_(ANumero, AContenu);
  return {};
}

TRef<IErreur> TNetXi::NetDetruireArticle(Cardinal ANumero) {
  if (!FXi) return NouvelleErreur(StrTexteErreurArticleInexistant());
  try {
    FaireAvantNetModificationArticle(TypeNetCommande::S, ANumero, FXi->Contenu(ANumero));
  } catch (...) {
    // Recorded even so; NetModifier may throw, which a scope guard could not allow.
    NetModifier(TypeNetCommande::S, ANumero);
    throw;
  }
  NetModifier(TypeNetCommande::S, ANumero);
  if (!FXi->DetruireArticle(ANumero)) {
    auto r = core::CreerRef<TResultatBaseSuppressionImpossible>();
    r->FTableXi = FXi;
    r->FNetTable = this;
    return TRef<IErreur>(r.Get());
  }
  SignalerChangementSession();
  FaireApresNetModificationArticle(TypeNetCommande::S, ANumero);
  return {};
}

Cardinal TNetXi::CreerArticle(void* record) {
  Cardinal numero = 0;
  if (auto e = NetCreerArticle(record, numero)) e->DeclencherException();
  return numero;
}

void TNetXi::ModifierArticle(Cardinal numero, void* record) {
  if (auto e = NetModifierArticle(numero, record)) e->DeclencherException();
}

void TNetXi::DetruireArticle(Cardinal numero) {
  if (auto e = NetDetruireArticle(numero)) e->DeclencherException();
}

// ---- TNetXiTrans ----

namespace {
TypeOperation OperationAvant(TypeNetCommande c) {
  switch (c) {
    case TypeNetCommande::C: return TypeOperation::cNotifAvantCreation;
    case TypeNetCommande::M: return TypeOperation::cNotifAvantModification;
    case TypeNetCommande::S: return TypeOperation::cNotifAvantSuppression;
  }
  return TypeOperation::cNotifGenerique;
}
TypeOperation OperationApres(TypeNetCommande c) {
  switch (c) {
    case TypeNetCommande::C: return TypeOperation::cNotifApresCreation;
    case TypeNetCommande::M: return TypeOperation::cNotifApresModification;
    case TypeNetCommande::S: return TypeOperation::cNotifApresSuppression;
  }
  return TypeOperation::cNotifGenerique;
}
}  // namespace

void TNetXiTrans::Publier(TypeOperation AOperation, Cardinal ANumero, const void* AContenu) {
  if (!FBaseXi || !FXi) return;
  FXi->SauverCourant();
  struct TRestauration {
    TXiClientServeur_* FXi;
    ~TRestauration() { FXi->RestaurerCourant(); }
  } restauration{FXi};
  FBaseXi->Publisher().NotifierXiCS(FXi, AOperation, const_cast<void*>(AContenu), ANumero);
}

void TNetXiTrans::FaireAvantNetModificationArticle(TypeNetCommande ACommande, Cardinal ANumero, const void* AContenu) {
  Publier(OperationAvant(ACommande), ANumero, AContenu);
  TNetXi::FaireAvantNetModificationArticle(ACommande, ANumero, AContenu);
}

void TNetXiTrans::FaireApresNetModificationArticle(TypeNetCommande ACommande, Cardinal ANumero) {
  TNetXi::FaireApresNetModificationArticle(ACommande, ANumero);
  Publier(OperationApres(ACommande), ANumero, nullptr);
}

TRef<IErreur> TNetXiTrans::TraiterCommandeModification(TCommandeModification* ACommande) {
  auto* commande = ACommande ? ACommande->CommeArticle() : nullptr;
  if (!commande) return NouvelleErreur(FormaterMessage(u"Commande inattendue pour la table %s", {FNomDonnee}));
  try {
    return Appliquer(*commande);
  } catch (const std::exception& e) {
    return NouvelleErreur(TexteException(e));
  }
}

TNetXiTrans::~TNetXiTrans() {
  if (!FArticleTravail) return;
  FDetruireArticleTravail(FArticleTravail);
  ::operator delete(FArticleTravail, std::align_val_t{alignof(std::max_align_t)});
}

// The record a received change or deletion is applied through. Both start
// from a copy of the stored record, an assignment that overwrites whatever
// the record held, so the table keeps one record for them: its strings keep
// their room, where a temporary record was built, filled (each string
// allocated anew) and destroyed for every command. A creation starts from
// the table's own initialisation of a new record, and a command applied from
// the hooks of another finds the kept record taken: both take a temporary
// record as before. The kept record is the table's own storage, freed by its
// destructor through the record type's own procedure.
class TNetXiTrans::TArticleTravail {
 public:
  TArticleTravail(TNetXiTrans& ATable, bool ADepuisStocke) {
    if (!ADepuisStocke || ATable.FArticleTravailPris) {
      Article = ATable.FXi->AllouerBufferTemporaire();
      FXiTemporaire = ATable.FXi;
      return;
    }
    if (!ATable.FArticleTravail) {
      const TypeGestionContenuArticle& g = ATable.FXi->GestionContenu();
      void* a = ::operator new(static_cast<size_t>(g.FTailleContenu), std::align_val_t{alignof(std::max_align_t)});
      g.FProcConstruire(a);
      ATable.FArticleTravail = a;
      ATable.FDetruireArticleTravail = g.FProcDetruire;
    }
    ATable.FArticleTravailPris = true;
    FTable = &ATable;
    Article = ATable.FArticleTravail;
  }
  ~TArticleTravail() {
    if (FTable) FTable->FArticleTravailPris = false;
    if (FXiTemporaire) FXiTemporaire->LibererBufferTemporaire(Article);
  }
  TArticleTravail(const TArticleTravail&) = delete;
  TArticleTravail& operator=(const TArticleTravail&) = delete;

  void* Article = nullptr;

 private:
  TXiClientServeur_* FXiTemporaire = nullptr;  // the table whose temporary record Article is
  TNetXiTrans* FTable = nullptr;
};

TRef<IErreur> TNetXiTrans::Appliquer(TCommandeModificationArticle& ACommande) {
  if (!FXi) return {};
  const bool chargement = EtatBase(TypeEtatBase::ebEnChargement);
  const TypeNetCommande op = ACommande.Commande();
  // Decoding first: a command whose image does not decode changes nothing.
  const Cardinal ident = ACommande.Ident();
  TConteneurParametre* image = ACommande.ConteneurNetArticle();
  Cardinal numero = 0;
  if (op != TypeNetCommande::C) {
    numero = FXi->IdentEnNumero(ident);
    // Nothing to change; said in the journal and the result so that the drift shows.
    if (numero == 0) {
      const String texte = FormaterMessage(u"%s : ident %u inconnu, commande ignorée", {FNomDonnee, Int64(ident)});
      core::AjouterEvenementJournaux(u"Base", u"Avertissement", 1, texte, u"Commande de modification ignorée");
      return NouvelleErreur(texte);
    }
  }
  if (!chargement) {
    // The hooks before a change only prepare it: their failure does not
    // refuse a command the server has already applied.
    try {
      AvantAppliquerCommande(op, numero);
    } catch (...) {
      core::JournaliserExceptionIgnoree(u"Base", FormaterMessage(u"%s : préparation de la commande en échec", {FNomDonnee}));
    }
  }
  const TArticleTravail tampon(*this, op != TypeNetCommande::C);
  void* article = tampon.Article;
  if (op == TypeNetCommande::C)
    FXi->InitialiserArticle_(article);
  else
    FXi->GetContenuArticle_(numero, article);
  if (op != TypeNetCommande::S)
    if (auto e = DeserialiserArticle_(image, article, op)) return e;
  if (!chargement) {
    try {
      FaireAvantNetModificationArticle(op, numero, article);
    } catch (...) {
      core::JournaliserExceptionIgnoree(u"Base", FormaterMessage(u"%s : préparation de la modification en échec", {FNomDonnee}));
    }
  }
  TRef<IErreur> erreur;
  switch (op) {
    case TypeNetCommande::M: {
      if (!FXi->ModifierArticle_Untyped(numero, article))
        return NouvelleErreur(FormaterMessage(u"Impossible de modifier unarticle (%s) - Erreur = %d",
                                              {FNomDonnee, Int64(-FXi->FResultat)}));
      // Raised once the change is in: a refused one leaves the counter alone.
      const Cardinal identArticle = FXi->GetIdent_(article);
      if (identArticle > FXi->CompteurIdent()) FXi->SetCompteurIdent(identArticle);
      erreur = chargement ? FaireApresChargementArticle(numero) : TRef<IErreur>();
      if (!chargement) FaireApresNetModificationArticle(op, numero);
      break;
    }
    case TypeNetCommande::S:
      if (chargement) AbandonnerArticle(article);
      if (!FXi->DetruireArticle(numero))
        return NouvelleErreur(FormaterMessage(u"Impossible de supprimer un article (%s) - Erreur = %d",
                                              {FNomDonnee, Int64(-FXi->FResultat)}));
      if (!chargement) FaireApresNetModificationArticle(op, 0);
      break;
    case TypeNetCommande::C: {
      const Cardinal cree = FXi->CreerArticle_Untyped(article);
      if (cree == 0) {
        AbandonnerArticle(article);
        return NouvelleErreur(FormaterMessage(u"Impossible de créer un article (%s) - Erreur = %d",
                                              {FNomDonnee, Int64(-FXi->FResultat)}));
      }
      const Cardinal identArticle = FXi->GetIdent_(article);
      if (identArticle > FXi->CompteurIdent()) FXi->SetCompteurIdent(identArticle);
      numero = cree;
      if (chargement)
        erreur = FaireApresChargementArticle(numero);
      else
        FaireApresNetModificationArticle(op, numero);
      break;
    }
  }
  if (!chargement && !erreur) ApresAppliquerCommande(op, numero);
  return erreur;
}

// ---- TNetXiMonoFichier ----

void TNetXiMonoFichier::LireEntete(IFormatter* AFormatter, TRef<IErreur>&) {
  Cardinal compteur = 0;
  Integer nombre = 0;
  if (AFormatter->ReadCardinal(compteur) < 0 || AFormatter->ReadInteger(nombre) < 0)
    throw EExceptionLectureStream(FormaterMessage(u"%s : Erreur lecture entête", {FNomDonnee}));
  if (FXi) FXi->SetCompteurIdent(compteur);
  FNbArticles = nombre < 0 ? 0 : nombre;
}

void TNetXiMonoFichier::EcrireEntete(IFormatter* AFormatter, TRef<IErreur>&) {
  const Cardinal compteur = FXi ? FXi->CompteurIdent() : 0;
  if (AFormatter->WriteCardinal(compteur) < 0 || AFormatter->WriteInteger(FNbArticles) < 0)
    throw EExceptionEcritureFichier(FormaterMessage(u"%s : Erreur écriture entête", {FNomDonnee}));
}

String NomPersistantDeTable(const TXiClientServeur_* ATable) {
  auto* netXi = ATable ? dynamic_cast<TNetXi*>(ATable->GetPersistance()) : nullptr;
  return netXi ? netXi->NomDonnee() : String();
}

TXiClientServeur_* TableDeNomPersistant(core::IFormatter* AFormatter, const String& ANom) {
  if (ANom.empty() || !AFormatter) return nullptr;
  auto contexte = core::Interroger<IContexteSerialisation>(AFormatter->GetContexte());
  auto* netXi = dynamic_cast<TNetXi*>(contexte ? contexte->ChercherObjetConnu(ANom) : nullptr);
  return netXi ? netXi->Xi() : nullptr;
}

}  // namespace objectdb
