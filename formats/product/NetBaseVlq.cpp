#include "formats/product/NetBaseVlq.h"

#include <stdexcept>
#include <typeinfo>

#include "core/InterfacesApplication.h"
#include "formats/product/DispositionVlq.h"
#include "formats/product/GestionnairesArticlesInitiauxVlq.h"
#include "formats/product/NetParametresVlq.h"
#include "formats/product/NetTableVlq_Messages.h"
#include "formats/shared/ImportCompetences.h"
#include "model/queries/BaseXiVlq.h"
#include "objectdb/ChargementBase.h"
#include "objectdb/NetDatabaseFormatter.h"
#include "objectdb/OrdresReseau.h"
#include "platform/Fichiers.h"
#include "platform/Texte.h"

namespace formats::product {

using core::TypeVersion;

// ---- the layout digest item ----

TNetDonneeDispositionVlq::TNetDonneeDispositionVlq(core::IInterface* ANetBase, TNetBaseVlq* ABase)
    : objectdb::TCustomNetDonnee(ANetBase, kNomDonneeDispositionVlq), FBase(ABase) {}

namespace {

// "N:digest" into N and the digest; a bare digest is revision 0 (any).
std::pair<Integer, String> LireMarque(const String& AMarque) {
  const size_t deuxPoints = AMarque.find(u':');
  const std::optional<Integer> n =
      deuxPoints == String::npos ? std::nullopt : NumeroRevisionEcrit(core::StringView(AMarque).substr(0, deuxPoints));
  if (!n) return {0, AMarque};
  return {*n, AMarque.substr(deuxPoints + 1)};
}

}  // namespace

String MarqueRevisionVlq(const TRevisionsDispositionVlq& ARevisions, const String& AEmpreinte) {
  // Revision 1 keeps the first bases' form, the digest alone.
  if (ARevisions.Derniere() == 1) return AEmpreinte;
  return platform::U16(std::to_string(ARevisions.Derniere())) + u":" + AEmpreinte;
}

void TNetDonneeDispositionVlq::LireContenu(core::IFormatter* AFormatter, TRef<core::IErreur>&) {
  FRevisionLue = 0;
  String marque;
  AFormatter->ReadString(marque);
  const TRevisionsDispositionVlq& revisions = FBase->RevisionsDisposition();
  const Integer derniere = revisions.Derniere();
  const auto [numero, empreinte] = LireMarque(marque);
  Integer revision = 0;
  if (numero > derniere)
    throw objectdb::EExceptionLectureFichier(
        u"Base écrite par un programme plus récent : disposition des tables du produit en révision " +
        platform::U16(std::to_string(numero)) + u", ce programme lit les révisions 1 à " +
        platform::U16(std::to_string(derniere)));
  if (empreinte == FBase->EmpreinteCourante() && (numero == 0 || numero == derniere)) {
    revision = derniere;
  } else if (const auto r = revisions.RevisionDEmpreinte(empreinte); r && (numero == 0 || numero == *r)) {
    revision = *r;
  }
  if (revision == 0)
    throw objectdb::EExceptionLectureFichier(u"Base d'une disposition des tables du produit inconnue de ce programme (" +
                                             marque + u")");
  FBase->LireRevision(revision);
  FRevisionLue = revision;
}

void TNetDonneeDispositionVlq::EcrireContenu(core::IFormatter* AFormatter, TRef<core::IErreur>&) {
  AFormatter->WriteString(MarqueRevisionVlq(FBase->RevisionsDisposition(), FBase->EmpreinteCourante()));
}

// ---- versions ----

TypeVersion VersionBaseVlq() {
  return TypeVersion(core::kNoVersionProgramme, core::kNoSousVersionProgramme, core::kNoReleaseProgramme,
                     core::kNoSousReleaseProgramme);
}

bool VersionCompatibleVlq(const TypeVersion& AVersion) { return AVersion.EgalA(VersionBaseVlq(), 3); }

String MessageVersionsIncompatibles(const TypeVersion& AVersion) {
  return u"Versions incompatibles : base " + AVersion.VersChaine(4) + u", programme " + VersionBaseVlq().VersChaine(4);
}

std::vector<String> PositionsEnAttenteVlq() { return {}; }

// ---- the base ----

TNetBaseVlq::TNetBaseVlq(objectdb::TNetControleBaseClass AControleBaseClass,
                         TRef<objectdb::IListeNetFormatterClass> AListe, Cardinal ARangBase,
                         objectdb::TSessionDeTravailClass ASessionDeTravailClass)
    : TNetBaseQdr(AControleBaseClass, AListe, ARangBase, ASessionDeTravailClass) {
  SetVersionEcriture(VersionBaseVlq());
}

TNetBaseVlq::~TNetBaseVlq() = default;

void TNetBaseVlq::AttacherBaseXi(model::queries::TBaseXiVlq* ABaseXi) { SetBaseXi(ABaseXi); }

void TNetBaseVlq::SetBaseXi(objectdb::TBaseXi* ABaseXi) {
  auto* vlq = dynamic_cast<model::queries::TBaseXiVlq*>(ABaseXi);
  if (ABaseXi && !vlq) throw std::bad_cast();
  TNetBaseQdr::SetBaseXi(ABaseXi);
  FBaseXiVlq = vlq;
}

formats::product::INetBaseBrisquet* TNetBaseVlq::NetBaseBrisquet() const {
  const objectdb::TNetFormatterClass ecriture =
      ListeNetFormatterClass() ? ListeNetFormatterClass()->GetNetFormatterEcriture() : nullptr;
  const bool brisquet =
      ecriture && ecriture->EstConcerneEnLecture(objectdb::TNetFormatterBaseBrisquet::GetSignature(), String(), nullptr);
  return brisquet ? const_cast<TNetBaseVlq*>(this) : nullptr;
}

void TNetBaseVlq::DeclarerNetParametresBrisquet() {
  FNetParametresBrisquet = DeclarerNetParametresBrisquetVlq(*this);
}

bool TNetBaseVlq::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  using IBrisquet = formats::product::INetBaseBrisquet;
  if (AIID == formats::shared::INetBaseBrisquet::IID)
    return EstBaseBrisquet() && Offrir<formats::shared::INetBaseBrisquet>(this, AIID, AObjet);
  if (AIID == IBrisquet::IID) {
    IBrisquet* implementation = NetBaseBrisquet();
    if (!implementation) return false;
    if (implementation == static_cast<IBrisquet*>(this)) return Offrir<IBrisquet>(this, AIID, AObjet);
    return implementation->QueryInterface(AIID, AObjet) == core::S_OK;
  }
  return TNetBaseQdr::GetInterfacePropre(AIID, AObjet);
}

String TNetBaseVlq::GetSuffixeNetXi(const String& ASuffixe) {
  // The old multi-file bases of this product keep one file per table.
  if (GetProduitLu() == objectdb::TypeProduitQuorvel::Tzq_VELMARE && GetVersion().InferieurA(TypeVersion(11), 3) &&
      !EstBaseBrisquet())
    return ASuffixe;
  return TNetBaseQdr::GetSuffixeNetXi(ASuffixe);
}

bool TNetBaseVlq::VerifierVersionLisible(objectdb::TypeInfosVersionFichier AEtat, const TypeVersion& AVersion,
                                         TRef<core::IErreur>& AErreur) {
  if (AEtat == objectdb::TypeInfosVersionFichier::ivLues && !VersionCompatibleVlq(AVersion)) {
    AErreur = core::NouvelleErreur(MessageVersionsIncompatibles(AVersion));
    return true;
  }
  return TNetBaseQdr::VerifierVersionLisible(AEtat, AVersion, AErreur);
}

TPersonnesMessagesApresLecture* TNetBaseVlq::PersonnesMessagesApresLecture() const {
  return static_cast<TPersonnesMessagesApresLecture*>(
      FConvertisseursApresLecture.Get(TPersonnesMessagesApresLecture::kNom));
}

objectdb::TNetXi* TNetBaseVlq::NetXiVlq(Integer APosition) const {
  if (APosition < 1 || APosition > kNombreTablesVlq) return nullptr;
  return FNetXiVlq[static_cast<size_t>(APosition - 1)];
}

void TNetBaseVlq::DeclarerNetDonneeParametresBase() {
  core::IInterface* moi = static_cast<objectdb::INetBaseDonnees*>(this);
  auto parametres = core::Creer<TNetDonneeParametresBaseVLQ>(moi);
  parametres->SetVersionCreation(11, 0, 0, 0);
  FNetDonneeParametresBaseVLQ = parametres.get();
  AjouterNetDonneeMF(std::move(parametres));
  auto disposition = core::Creer<TNetDonneeDispositionVlq>(moi, this);
  disposition->SetVersionCreation(12, 0, 0, 0);
  FNetDonneeDisposition = disposition.get();
  AjouterNetDonneeMF(std::move(disposition));
}

void TNetBaseVlq::DeclarerBlocsParametresVlq() {
  formats::product::DeclarerBlocsParametresVlq(*this, *FNetDonneeParametresBaseVLQ);
  FNetParametresBrisquet = nullptr;
  if (formats::product::INetBaseBrisquet* brisquet = NetBaseBrisquet()) brisquet->DeclarerNetParametresBrisquet();
}

void TNetBaseVlq::DeclarerNetDonnees() {
  FNetXiVlq.fill(nullptr);
  TNetBaseQdr::DeclarerNetDonnees();
  // The sent SMS, then the sent letters, common to the products. Read before
  // the product's people, they name them once the whole base is read.
  DeclarerMessagesEnvoyes(*this);
  if (!FConvertisseursApresLecture.ContainsKey(TPersonnesMessagesApresLecture::kNom))
    FConvertisseursApresLecture.AjouterTranslateur(TPersonnesMessagesApresLecture::kNom,
                                                   core::Creer<TPersonnesMessagesApresLecture>());
  DeclarerBlocsParametresVlq();
  for (const TTableRegistreVlq& t : RegistreTablesVlq())
    FNetXiVlq[static_cast<size_t>(t.Position - 1)] =
        AjouterNetXiMF(t.Classe(), t.ClasseTableXi(), NomStockeVlq(t), TypeVersion(12));
  AttacherGestionnairesArticlesInitiauxVlq(*this);
  // The competence framework's managers: an empty table of a base opened
  // from a file gets the national framework file's rows.
  const auto attacher = [this](const char16_t* ANom, TRef<objectdb::IGestionnaireArticlesInitiaux> AGestionnaire) {
    objectdb::TCustomNetDonnee* donnee = GetNetDonneeDuNom(ANom);
    formats::shared::AttacherGestionnaire(donnee ? donnee->CommeNetXi() : nullptr, std::move(AGestionnaire));
  };
  objectdb::TBaseXi* base = GetBaseXi();
  attacher(u"PALIER", core::CreerRef<formats::shared::TGestionnaireArticlesInitiauxPalier>(base));
  attacher(u"PILIERDECOMPETENCE", core::CreerRef<formats::shared::TGestionnaireArticlesInitiauxPilierDeCompetences>(base));
  attacher(u"ELEMENTPILIERDECOMPETENCE", core::CreerRef<formats::shared::TGestionnaireArticlesInitiauxElementPilier>(base));
  attacher(u"COMPETENCE", core::CreerRef<formats::shared::TGestionnaireArticlesInitiauxCompetence>(base));
  attacher(u"SOUSITEM", core::CreerRef<formats::shared::TGestionnaireArticlesInitiauxSousItem>(base));
}

const TRevisionsDispositionVlq& TNetBaseVlq::RevisionsDisposition() const {
  return FRevisions ? *FRevisions : RevisionsDispositionVlq();
}

const String& TNetBaseVlq::EmpreinteCourante() const {
  return FRevisions ? FEmpreinteCourante : EmpreinteDispositionVlq();
}

void TNetBaseVlq::SetRevisionsDisposition(const TRevisionsDispositionVlq* ARevisions, const String& AEmpreinteCourante) {
  FRevisions = ARevisions;
  FEmpreinteCourante = AEmpreinteCourante;
}

void TNetBaseVlq::LireRevision(Integer ARevision) {
  const TRevisionsDispositionVlq& revisions = RevisionsDisposition();
  const Integer derniere = revisions.Derniere();
  if (ARevision != derniere) {
    // The blocks were read with the control item, before this one. A block
    // once written without its record was read as nothing, whatever the revision.
    const auto luSansRecord = [&](const String& ANom) {
      const auto ancien = revisions.Champs(ARevision, ANom);
      if (!ancien || !ancien->empty()) return false;
      for (const TBlocRegistreVlq& b : RegistreBlocsParametresVlq())
        if (b.AutrefoisSansRecord && ANom == u"block " + String(b.Nom)) return true;
      return false;
    };
    for (const String& nom : revisions.Noms(derniere))
      if (nom.starts_with(u"block ") && revisions.Champs(ARevision, nom) != revisions.Champs(derniere, nom) &&
          !luSansRecord(nom))
        throw objectdb::EExceptionLectureFichier(u"Base de la révision " + platform::U16(std::to_string(ARevision)) +
                                                 u" de la disposition des tables du produit : le bloc de paramètres " +
                                                 nom.substr(6) + u" a changé depuis et ne se convertit pas");
  }
  if (ARevision == derniere && !FConversionEnCours) return;
  FConversionEnCours = false;
  for (objectdb::TNetXi* n : FNetXiVlq) {
    auto* t = dynamic_cast<TNetTableVlqBase*>(n);
    if (!t) continue;
    std::optional<std::vector<TChampDispositionVlq>> ancien;
    if (ARevision != derniere) ancien = revisions.Champs(ARevision, t->NomDonnee());
    if (ancien && ancien == revisions.Champs(derniere, t->NomDonnee())) ancien.reset();
    t->LireDisposition(ancien ? &*ancien : nullptr, TablePlaceholderALaRevision(t->NomDonnee(), ARevision));
    FConversionEnCours |= t->LitUneDispositionAncienne();
  }
}

void TNetBaseVlq::VerifierDispositionAvantTable(const String& ANomTable) const {
  if (!AEtat(objectdb::TypeEtatBase::ebEnChargement) || (FNetDonneeDisposition && FNetDonneeDisposition->Lue())) return;
  throw objectdb::EExceptionLectureFichier(u"Base mal formée : la table du produit " + ANomTable +
                                           u" précède la disposition des tables du produit");
}

void TNetBaseVlq::FermerBase() {
  LireRevision(RevisionsDisposition().Derniere());
  // A load given up leaves no digest read nor reference waiting for the next one.
  if (FNetDonneeDisposition) FNetDonneeDisposition->Oublier();
  if (TPersonnesMessagesApresLecture* personnes = PersonnesMessagesApresLecture()) personnes->Oublier();
  TNetBaseQdr::FermerBase();
}

TRef<core::IErreur> TNetBaseVlq::FaireApresChargementBase() {
  // The records met from now on (commands) are the current ones.
  if (FNetDonneeDisposition) FRevisionLue = FNetDonneeDisposition->RevisionLue();
  LireRevision(RevisionsDisposition().Derniere());
  // Every table is read: the references that waited for a later one.
  FConvertisseursApresLecture.TraiterPostLecture();
  TRef<core::IErreur> r = TNetBaseQdr::FaireApresChargementBase();
  if (TPersonnesMessagesApresLecture* personnes = PersonnesMessagesApresLecture())
    JoindreErreurs(r, personnes->PrendreErreurs(), u"Erreur lecture base");
  const bool lue = FNetDonneeDisposition && FNetDonneeDisposition->Lue();
  if (FNetDonneeDisposition) FNetDonneeDisposition->Oublier();
  if (!lue) throw objectdb::EExceptionLectureFichier(u"Base sans disposition des tables du produit");
  return r;
}

std::unique_ptr<objectdb::TNetBase> TNetBaseVlq::NouvelleInstance() {
  return std::make_unique<TNetBaseVlq>(ControleBaseClass(), ListeNetFormatterClass(), GetRangBase(),
                                       SessionDeTravailClass());
}

// ---- a received base ----

TResultatBaseRecue LireBaseRecue(TNetBaseVlq& ABase, core::IFormatter& AFormatter,
                                 objectdb::IProgressionBase* AProgression) {
  TResultatBaseRecue r;
  try {
    String nom;
    if (AFormatter.ReadString(nom) < 0 || nom.empty()) {
      r.Message = u"Nom de base absent";
      return r;
    }
    // The server's name is a name, not a path: it stays under the folder it
    // always resolved against, unless the program gave the base a root.
    if (ABase.RacineNoms().empty()) ABase.SetRacineNoms(platform::TFile::ExpandName(u"."));
    if (!ABase.SetNomBase(nom)) {
      r.Message = u"Nom de base refusé : " + nom;
      return r;
    }
    objectdb::TChargementBase chargement = objectdb::TChargementBase::DepuisStream(AFormatter);
    chargement.AvecProgression(AProgression);
    r.Avertissements = ABase.Charger(chargement);
    chargement.JournaliserMessages(u"Chargement de la base reçue");
    if (!VersionCompatibleVlq(ABase.GetVersion())) {
      r.Resultat = TypeResultatBaseRecue::brVersionsIncompatibles;
      r.Message = MessageVersionsIncompatibles(ABase.GetVersion());
      ABase.AbandonnerOuverture(false);
      return r;
    }
    r.Resultat = TypeResultatBaseRecue::brReussie;
  } catch (core::EResultat& e) {
    // Charger has closed the base again. The causes (a layout revision
    // refused, a record unreadable) are the result's leaves.
    r.Resultat = TypeResultatBaseRecue::brEchec;
    r.Message = core::TexteExceptionCourante();
    if (const TRef<core::IResultat> resultat = e.GetResultat())
      for (const auto& d : resultat->Descendants())
        if (d->NombreFils() == 0 && !d->GetMessage().empty()) r.Message += u"\n" + d->GetMessage();
  } catch (...) {
    r.Resultat = TypeResultatBaseRecue::brEchec;
    r.Message = core::TexteExceptionCourante();
  }
  return r;
}

}  // namespace formats::product
