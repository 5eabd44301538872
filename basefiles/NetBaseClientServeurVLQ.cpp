#include "basefiles/NetBaseClientServeurVLQ.h"

#include "app/InformationApplication.h"
#include "app/ListeNetBases.h"
#include "app/Registre.h"
#include "basefiles/ConversionBase.h"
#include "basefiles/CorrectionsChargement.h"
#include "basefiles/CorrectionsPiliersBrevet.h"
#include "basefiles/ListeNetFormatterClassVelmare.h"
#include "basefiles/TransfertOrientations.h"
#include "basefiles/VlqFormattersBrisquet.h"
#include "basefiles/VlqImplNetBaseBrisquet.h"
#include "business/assessment/BaseVlqCourante.h"
#include "business/assessment/VlqBulletin.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "business/assessment/VlqRelationDevoirService.h"
#include "core/BoiteMessage.h"
#include "core/DictionnaireExtensions.h"
#include "core/InterfacesApplication.h"
#include "core/OptionsLibrairies.h"
#include "formats/product/NetParametresVlq.h"
#include "formats/product/VlqCarteIdentite.h"
#include "model/contracts/Contrats.h"
#include "model/params/ParametresVLQ_Propriete.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requete_SuppressionArticleBrisquet.h"
#include "objectdb/BaseXi.h"
#include "objectdb/ChargementBase.h"
#include "objectdb/ObjetsReseau.h"
#include "platform/GardeSortie.h"
#include "platform/Horloge.h"

namespace basefiles {

using objectdb::TypeEtatBase;

TNetBaseClientServeurVLQ::TNetBaseClientServeurVLQ(objectdb::TNetControleBaseClass AControleBaseClass,
                                                   TRef<objectdb::IListeNetFormatterClass> AListe, Cardinal ARangBase,
                                                   objectdb::TSessionDeTravailClass ASessionDeTravailClass)
    : formats::product::TNetBaseVlq(AControleBaseClass, std::move(AListe), ARangBase, ASessionDeTravailClass) {}

std::unique_ptr<objectdb::TNetBase> TNetBaseClientServeurVLQ::NouvelleInstance() {
  return std::make_unique<TNetBaseClientServeurVLQ>(ControleBaseClass(), ListeNetFormatterClass(), GetRangBase(),
                                                    SessionDeTravailClass());
}

// ---- readers and messages ----

bool TNetBaseClientServeurVLQ::VerifierVersionLisible(objectdb::TypeInfosVersionFichier AEtat,
                                                      const core::TypeVersion& AVersion,
                                                      TRef<core::IErreur>& AErreur) {
  // The reader the list has just chosen for the file being analysed.
  auto* liste = dynamic_cast<TListeNetFormatterClassAnalysee*>(ListeNetFormatterClass().Get());
  const TListeNetFormatterClassAnalysee::TAnalyse analyse =
      liste ? liste->PrendreDerniereAnalyse() : TListeNetFormatterClassAnalysee::TAnalyse{};
  // A later base is refused as such before the product's own version rule.
  if (objectdb::TNetBase::VerifierVersionLisible(AEtat, AVersion, AErreur)) return true;
  // The product's readers, then the base's own rule for any other.
  if (AccepterLecteurVlq(analyse.Classe, AVersion, analyse.NomFichier, AErreur) != 0) return true;
  return TNetBaseVlq::VerifierVersionLisible(AEtat, AVersion, AErreur);
}

String TNetBaseClientServeurVLQ::StrMessageConversionBase(const core::TypeVersion& AVersionApp) {
  const auto info =
      core::TSingletonDictionnaireExtensions::GetExtension<app::IInformationApplicationJq>(app::IInformationApplicationJq::IID);
  const auto texte = [&](const core::TypeVersion& v) {
    return info ? info->VersionEnChaine(v, false, false, false, 4) : v.VersChaine(4);
  };
  return core::FormaterMessage(u"Conversion de la base de %s en %s", {texte(GetVersionLue()), texte(AVersionApp)});
}

bool TNetBaseClientServeurVLQ::ChoisirFichierEnregistrerSous(const String&, String& ANomFichier, bool& AEcraser) {
  ANomFichier.clear();
  AEcraser = false;
  core::AjouterEvenementJournaux(u"Base", u"Avertissement", 1,
                                 u"Aucun écran ne permet de choisir le fichier : enregistrement sous abandonné",
                                 u"Enregistrer sous");
  return false;
}

void TNetBaseClientServeurVLQ::AjouterFichiersObsoletes(std::vector<String>& AFichiers) {
  const String& nom = NomBase();
  if (nom.empty()) return;
  const size_t separateur = nom.find_last_of(u"\\/");
  const size_t point = nom.rfind(u'.');
  const String racine = point != String::npos && (separateur == String::npos || point > separateur) ? nom.substr(0, point) : nom;
  for (const char16_t* extension : {u".EVE", u".CGS", u".EXC"}) AFichiers.push_back(racine + extension);
}

bool TNetBaseClientServeurVLQ::DeterminerMessageChargementImpossible(objectdb::TypeCauseAbandonLecture ACause,
                                                                     const core::TypeVersion&, String& ATitre,
                                                                     String& AMessage) {
  ATitre.clear();
  AMessage.clear();
  if (ACause == objectdb::TypeCauseAbandonLecture::ResterSilencieux) return false;
  AMessage = TexteStandardAbandonLecture(ACause);
  return true;
}

// ---- trace box ----

namespace {

// The result's message, then its descendants' one per line.
String TexteComplet(const TRef<core::IResultat>& AResultat) {
  String r = AResultat->GetMessage();
  for (const auto& d : AResultat->Descendants()) {
    const String m = d->GetMessage();
    if (!m.empty()) r += u"\r\n" + m;
  }
  return r;
}

[[nodiscard]] TRef<core::IResultat> ResultatDe(core::EResultat& AException) {
  TRef<core::IResultat> r = AException.GetResultat();
  return r ? r : TRef<core::IResultat>(core::NouvelleErreur(AException.Message()));
}

// The operation's result, or the result of its exception E, in the trace
// box; the exception goes on.
template <class E, class Operation>
[[nodiscard]] TRef<core::IErreur> AvecBoiteTrace(TNetBaseClientServeurVLQ& ABase, Operation AOperation) {
  TRef<core::IErreur> erreur;
  try {
    erreur = AOperation();
  } catch (E& e) {
    ABase.AfficherBoiteTrace(ResultatDe(e));
    throw;
  }
  ABase.AfficherBoiteTrace(TRef<core::IResultat>(erreur));
  return erreur;
}

}  // namespace

void TNetBaseClientServeurVLQ::AfficherBoiteTrace(const TRef<core::IResultat>& AResultat) {
  if (!AResultat || !core::OptionsLibrairies().netbase.affichageTrace) return;
  app::TListeNetBases& liste = app::GetListeNetBases();
  {
    const platform::GardeSortie rang([&] { liste.RangCourant = static_cast<Integer>(GetRangBase()); });
    liste.RangCourant = 0;
    core::AfficherBoiteMessage(true, TexteComplet(AResultat), u"Erreur Base de données",
                               core::TZkTMsgDlgType::MDTAlerte, 8);
  }
}

TRef<core::IErreur> TNetBaseClientServeurVLQ::LireBase(core::IFormatter* AFormatter) {
  return AvecBoiteTrace<objectdb::EExceptionAbandonLecture>(*this, [&] { return TNetBaseVlq::LireBase(AFormatter); });
}

// ---- writing ----

void TNetBaseClientServeurVLQ::EstampillerBase() {
  model::queries::TBaseXiVlq* xi = BaseXiVlq();
  if (!xi || !xi->ParametresPropriete()) return;
  xi->ParametresPropriete()->SetDateDerniereModification(
      AEtat(TypeEtatBase::ebIdentifiantBaseNul) ? 0.0 : platform::HorlogeCourante().Maintenant());
  formats::product::TVlqCarteIdentiteBase carte;
  xi->ParametresPropriete()->SetCarteIdentite(carte.EcrireXML(*xi));
}

TRef<core::IErreur> TNetBaseClientServeurVLQ::EcrireBase(core::IFormatter* AFormatter,
                                                         objectdb::IGestionResultatVerrouillageFichier* AGestionnaire) {
  EstampillerBase();
  return AvecBoiteTrace<objectdb::EExceptionNet>(*this,
                                                 [&] { return TNetBaseVlq::EcrireBase(AFormatter, AGestionnaire); });
}

// ---- life of the base ----

void TNetBaseClientServeurVLQ::MemoriserBaseRecente() {
  if (GetRangBase() == 0 && !NomBase().empty()) app::MemoriserBaseRecenteRegistre(NomBase());
}

TRef<core::IErreur> TNetBaseClientServeurVLQ::CreerBaseMemoire(bool AUniquementEnMemoire) {
  TRef<core::IErreur> r = TNetBaseVlq::CreerBaseMemoire(AUniquementEnMemoire);
  if (model::queries::TBaseXiVlq* xi = BaseXiVlq(); xi && xi->ParametresPropriete())
    xi->ParametresPropriete()->SetProfesseurProprietaire(0);
  if (GetRangBase() == 0) business::assessment::ChangerProfesseurCourant(0);
  return r;
}

void TNetBaseClientServeurVLQ::OuvrirBase() {
  TNetBaseVlq::OuvrirBase();
  if (model::queries::TBaseXiVlq* xi = BaseXiVlq()) xi->InitialiserParametres();
}

// ---- after a load ----

void TNetBaseClientServeurVLQ::SupprimerFichiersExternesObsoletes() {
  if (!GetVersionLue().EgalA(GetVersionEcriture(), 3)) return;
  objectdb::TBaseXi* xi = GetBaseXi();
  objectdb::TListeProxiesServicesInvocables* proxies = xi ? xi->ListeProxies() : nullptr;
  if (!proxies || !proxies->ProxyRecense(model::contracts::IServiceFichierExterne::IID)) return;
  model::contracts::GetServiceFichierExterne(*proxies)->SupprimerFichiersObsoletes();
}

void TNetBaseClientServeurVLQ::CorrigerBaseSelonVersion() {
  model::queries::TBaseXiVlq* xi = BaseXiVlq();
  if (!xi) return;
  AppliquerCorrectionsSelonVersion(GetVersionLue(), *this);
  if (const objectdb::TChargementBase* c = GetChargement(); c && !c->LitUnStream()) return;
  namespace ba = business::assessment;
  const ba::TBaseVlq precedente = ba::BaseVlq();
  // What the correction reads, of this base only.
  ba::TBaseVlq vue;
  vue.Bulletins = xi->XiBulletin();
  vue.Proxies = xi->ListeProxies();
  vue.NetBase = this;
  ba::InstallerBaseVlq(vue);
  const platform::GardeSortie remettre([&] { ba::InstallerBaseVlq(precedente); });
  ba::CorrigerBulletinsAnciennesVersions(GetVersionLue());
}

namespace {

// The check of the assignment-service links after a stream's load (a load
// from files runs it among its conversions), over this base's own tables as
// the business objects' view holds them.
void VerifierLiensDevoirServiceAuChargement(model::queries::TBaseXiVlq* AXi,
                                            const objectdb::TChargementBase* AChargement) {
  namespace ba = business::assessment;
  if (!AXi || !AChargement || !AChargement->LitUnStream()) return;
  if (ba::BaseVlq().RelationsDevoirService != AXi->XiRelationDevoirService()) return;
  ba::ConvertirRelationsDevoirService(*AChargement);
}

}  // namespace

TRef<core::IErreur> TNetBaseClientServeurVLQ::FaireApresChargementBase() {
  core::IgnorerResultat(TNetBaseVlq::FaireApresChargementBase(), u"the product base's own error is not passed on");
  if (EnConversion()) CorrigerBaseSelonVersion();
  // A load from files runs them at its end (TerminerChargement).
  if (const objectdb::TChargementBase* c = GetChargement(); c && c->StreamAuFormatFichier())
    TraiterApresChargementFichiers(*this);
  VerifierLiensDevoirServiceAuChargement(BaseXiVlq(), GetChargement());
  SupprimerFichiersExternesObsoletes();
  if (objectdb::TBaseXi* xi = GetBaseXi()) xi->Publisher().ViderAbonnes();
  // From now on, the rows deleted that a teacher's copy holds are recorded
  // for it, with the edition's parameters.
  if (model::queries::TBaseXiVlq* xi = BaseXiVlq())
    if (model::queries::TRequeteSuppressionArticleBrisquet* suppressions = xi->RequeteSuppressionArticleBrisquet())
      suppressions->Abonner(xi->Publisher());
  // The edition's deleted rows name rows of the tables just read.
  if (FDelegueImplNetBaseBrisquet)
    if (formats::product::TNetParametresBrisquet* bloc = FDelegueImplNetBaseBrisquet->GetNetParametresBrisquet())
      if (const TRef<core::IErreur> avertissements = bloc->LireNetArticlesSupprimes())
        for (const auto& d : avertissements->Descendants())
          core::AjouterEvenementJournaux(u"Base", u"Avertissement", 1, d->GetMessage(), u"Lignes supprimées Brisquet");
  return {};
}

void TNetBaseClientServeurVLQ::TerminerChargement(const core::TypeVersion& AVersionLue,
                                                  const objectdb::TChargementBase& AChargement) {
  ConvertirBase(AVersionLue, *this, AChargement.Progression() != nullptr);
  TraiterApresChargementSelonVersion(AVersionLue, *this);
}

void TNetBaseClientServeurVLQ::TraiterVersionChargee(const core::TypeVersion& AVersion) {
  TNetBaseVlq::TraiterVersionChargee(AVersion);
  if (const objectdb::TChargementBase* c = GetChargement(); c && !c->LitUnStream()) TerminerChargement(GetVersionLue(), *c);
}

void TNetBaseClientServeurVLQ::TraiterApresChargementBase() {
  if (model::queries::TBaseXiVlq* xi = BaseXiVlq()) TransfererOrientations(*xi);
}

// ---- the single-teacher edition ----

void TNetBaseClientServeurVLQ::CopierProprietes(objectdb::TNetBase& ASource) {
  TNetBaseVlq::CopierProprietes(ASource);
  if (core::Supporte<formats::product::INetBaseBrisquet>(static_cast<objectdb::INetBaseDonnees*>(&ASource)))
    SetDelegueImplNetBaseBrisquet(TRef<formats::product::INetBaseBrisquet>(core::CreerRef<TVlqImplNetBaseBrisquet>(this)));
}

void TNetBaseClientServeurVLQ::FermerBase() {
  TNetBaseVlq::FermerBase();
  FDelegueImplNetBaseBrisquet = nullptr;
}

// ---- reading and writing classes ----

namespace {

class TListeNetFormatterClassVlq : public TListeNetFormatterClassAnalysee {
 protected:
  void InitialiserFormatters() override {
    FNetFormatterEcriture = objectdb::ClasseNetFormatter<objectdb::TNetFormatterBaseVelmare>();
    FNetFormattersClassLecture = {objectdb::ClasseNetFormatter<objectdb::TNetFormatterBaseVelmare>(),
                                  objectdb::ClasseNetFormatter<objectdb::TNetFormatterBaseBrisquet>()};
  }
};

}  // namespace

namespace {
TFabriqueListeNetFormatterClass& FabriqueInstallee() {
  static TFabriqueListeNetFormatterClass f = nullptr;
  return f;
}
}  // namespace

void InstallerListeNetFormatterClassVlq(TFabriqueListeNetFormatterClass AFabrique) { FabriqueInstallee() = AFabrique; }

TRef<objectdb::IListeNetFormatterClass> ListeNetFormatterClassVlq() {
  if (TFabriqueListeNetFormatterClass f = FabriqueInstallee()) return f();
  return core::CreerRef<TListeNetFormatterClassVlq>();
}

}  // namespace basefiles
