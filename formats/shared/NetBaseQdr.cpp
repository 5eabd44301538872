#include "formats/shared/NetBaseQdr.h"

#include <stdexcept>
#include <typeinfo>

#include "formats/shared/NetTableQdr_Authentifiant.h"
#include "formats/shared/NetTableQdr_AutorisationPersonnel.h"
#include "formats/shared/NetTableQdr_AutorisationProfesseur.h"
#include "formats/shared/NetTableQdr_Contraintes.h"
#include "formats/shared/NetTableQdr_Civilite.h"
#include "formats/shared/NetTableQdr_Competence.h"
#include "formats/shared/NetTableQdr_Coordonnees.h"
#include "formats/shared/NetTableQdr_Dossier.h"
#include "formats/shared/NetTableQdr_Etablissement.h"
#include "formats/shared/NetTableQdr_Enumeration.h"
#include "formats/shared/NetTableQdr_EtiquetteCours.h"
#include "formats/shared/NetTableQdr_FichierExterne.h"
#include "formats/shared/NetTableQdr_GEP.h"
#include "formats/shared/NetTableQdr_Historique.h"
#include "formats/shared/NetTableQdr_FonctionPersonnel.h"
#include "formats/shared/NetTableQdr_FonctionProf.h"
#include "formats/shared/NetTableQdr_Grade.h"
#include "formats/shared/NetTableQdr_InspecteurPedagogique.h"
#include "formats/shared/NetTableQdr_Internet.h"
#include "formats/shared/NetTableQdr_LettreType.h"
#include "formats/shared/NetTableQdr_SMSType.h"
#include "formats/shared/NetTableQdr_MEF.h"
#include "formats/shared/NetTableQdr_Medical.h"
#include "formats/shared/NetTableQdr_Matiere.h"
#include "formats/shared/NetTableQdr_ModaliteAffectation.h"
#include "formats/shared/NetTableQdr_ModaliteService.h"
#include "formats/shared/NetTableQdr_NatureSupport.h"
#include "formats/shared/NetTableQdr_Niveau.h"
#include "formats/shared/NetTableQdr_Option.h"
#include "formats/shared/NetTableQdr_OrientationStage.h"
#include "formats/shared/NetTableQdr_Personnel.h"
#include "formats/shared/NetTableQdr_Responsable.h"
#include "formats/shared/NetTableQdr_Salle.h"
#include "formats/shared/NetTableQdr_Sequence.h"
#include "formats/shared/NetTableQdr_Statut.h"
#include "formats/shared/NetTableQdr_Texte.h"
#include "formats/shared/NetTableQdr_VieScolaire.h"
#include "formats/shared/NetTableQdr_Ville.h"

#include "formats/shared/NetTableQdr_Calendrier.h"
#include "formats/shared/NetXiQdr_Professeur.h"
#include "model/queries/BaseXiQdr.h"

namespace formats::shared {

using core::TypeVersion;
using P = TypeProduitQuorvel;

std::optional<TypeVersion> TVersionsCreationQdr::Pour(TypeProduitQuorvel AProduit) const {
  if (AProduit == P::Tzq_ZKT) return Zkt;
  if (AProduit == P::Tzq_VELMARE) return Vlq;
  return Autres;
}

namespace {
// The creation version of every product.
TVersionsCreationQdr Tous(Cardinal AVersion) {
  return {TypeVersion(AVersion), TypeVersion(AVersion), TypeVersion(AVersion)};
}
// The two products' versions; any other product has not the table.
TVersionsCreationQdr ZktVlq(Cardinal AZkt, Cardinal AVlq) { return {TypeVersion(AZkt), TypeVersion(AVlq), {}}; }
// This product's version, and the others'.
TVersionsCreationQdr VlqAutres(Cardinal AVlq, Cardinal AAutres) {
  return {TypeVersion(AAutres), TypeVersion(AVlq), TypeVersion(AAutres)};
}
}  // namespace

// The declaration order of the shared layer: a table's references to the
// tables above it are converted while it is read. The instanciators come
// with the tables' layouts; until then their positions are pending.
const std::array<TPositionRegistreQdr, kNombrePositionsRegistreQdr>& RegistreQdr() {
  static const std::array<TPositionRegistreQdr, kNombrePositionsRegistreQdr> registre{{
      {1, u"TEXTE", u".TLG", Tous(0), &InstancierTexte},
      {2, u"ENUMERATION", u".ENU", Tous(0), &InstancierEnumeration},
      {3, u"FICHIEREXTERNE", u".SFX", ZktVlq(16, 11), &InstancierFichierExterne},
      {4, u"ACTEMEDICAL", u".ACM", Tous(10), &InstancierActeMedical},
      {5, u"ACTEURDOSSIER", u".ADO", Tous(0), &InstancierActeurDossier},
      {6, u"AHE", nullptr, Tous(0), &InstancierAHE},
      {7, u"ALTERNANCE", nullptr, Tous(0), &InstancierAlternance},
      {8, u"ALTERNANCEGEP", nullptr, Tous(0), &InstancierAlternanceGEP},
      {9, u"AUTHENTIFIANT", nullptr, VlqAutres(12, 0), &InstancierAuthentifiant},
      {10, u"AVISORIENTATION", nullptr, ZktVlq(0, 12), &InstancierAvisOrientation},
      {11, u"CALENDRIER", nullptr, Tous(0), &InstancierCalendrier},
      {12, u"CIVILITE", u".CIV", Tous(0), &InstancierCivilite},
      {13, u"NIVEAU", u".NIV", Tous(0), &InstancierNiveau},
      {14, u"CLASSEPREV", nullptr, ZktVlq(0, 12), &InstancierClassePrev},
      {15, u"CONSTANTEGEP", nullptr, Tous(0), &InstancierConstanteGEP},
      {16, u"CONTRAINTESCLASSE", nullptr, Tous(0), &InstancierContraintesClasse},
      {17, u"CONTRAINTESPROFESSEUR", nullptr, Tous(0), &InstancierContraintesProfesseur},
      {18, u"CONTRAT", nullptr, Tous(0), &InstancierContrat},
      {19, u"CONTROLEDEMIPENSION", u".CDP", Tous(10), &InstancierControleDemiPension},
      {20, u"DEPARTEMENT", u".DEP", Tous(0), &InstancierDepartement},
      {21, u"PAYS", u".PAY", Tous(0), &InstancierPays},
      {22, u"VILLE", nullptr, VlqAutres(12, 0), &InstancierVille},
      {23, u"COORDONNEES", nullptr, VlqAutres(12, 0), &InstancierCoordonnees},
      {24, u"DISCIPLINEGEP", nullptr, Tous(0), &InstancierDisciplineGEP},
      {25, u"DISCIPLINE", u".DSP", VlqAutres(9, 0), &InstancierDiscipline},
      {26, u"DOMAINEPROFESSIONNEL", u".DOP", Tous(10), &InstancierDomaineProfessionnel},
      {27, u"DOSSIERMEDICAL", u".DME", Tous(10), &InstancierDossierMedical},
      {28, u"PALIER", nullptr, Tous(12), &InstancierPalier},
      {29, u"PILIERDECOMPETENCE", u".PIL", Tous(10), &InstancierPilierDeCompetence},
      {30, u"ELEMENTPILIERDECOMPETENCE", u".EPL", Tous(10), &InstancierElementPilierDeCompetence},
      {31, u"GENREETABLISSEMENT", nullptr, Tous(0), &InstancierGenreEtablissement},
      {32, u"ZONE", u".ZON", Tous(0), &InstancierZone},
      {33, u"ETABLISSEMENT", nullptr, ZktVlq(16, 12), &InstancierEtablissement},
      {34, u"ETABLISSEMENTBASE", nullptr, ZktVlq(16, 12), &InstancierEtablissementBase},
      {35, u"ETIQUETTECOURS", u".ECO", VlqAutres(10, 0), &InstancierEtiquetteCours},
      {36, u"EXAMENSCOLAIRE", u".EXA", Tous(0), &InstancierExamenScolaire},
      {37, u"FONCTIONENTREPRISE", nullptr, Tous(0), &InstancierFonctionEntreprise},
      {38, u"FONCTIONPERSONNEL", nullptr, Tous(0), &InstancierFonctionPersonnel},
      {39, u"FONCTIONPROF", nullptr, Tous(0), &InstancierFonctionProf},
      {40, u"INFOMEDICALE", u".IFM", Tous(10), &InstancierInfoMedicale},
      {41, u"INTERNETALIMENT", u".IAL", Tous(0), &InstancierInternetAliment},
      {42, u"INTERNETENUMERE", u".IEN", Tous(0), &InstancierInternetEnumere},
      {43, u"INTERNETEVENEMENT", u".IEV", Tous(0), &InstancierInternetEvenement},
      {44, u"INTERNETLISTEREPONSE", u".ILR", Tous(0), &InstancierInternetListeReponse},
      {45, u"INTERNETREPAS", u".IRE", Tous(0), &InstancierInternetRepas},
      {46, u"INTERNETRELATIONREPASALIMENT", u".IRA", Tous(0), &InstancierInternetRelationRepasAliment},
      {47, u"LIEUDOSSIER", u".LDO", Tous(0), &InstancierLieuDossier},
      {48, u"LV1", u".LV1", Tous(0), &InstancierLV1},
      {49, u"MEFSTAT4GEP", nullptr, Tous(0), &InstancierMEFStat4GEP},
      {50, u"MEFGEP", nullptr, Tous(0), &InstancierMEFGEP},
      {51, u"MODALITEGEP", nullptr, Tous(0), &InstancierModaliteGEP},
      {52, u"MOTIFDESORTIE", u".MSE", Tous(10), &InstancierMotifDeSortie},
      {53, u"OBJETDOSSIER", u".ODO", Tous(0), &InstancierObjetDossier},
      {54, u"OPTION", u".OPT", Tous(0), &InstancierOption},
      {55, u"ORIENTATION", u".ORI", Tous(0), &InstancierOrientation},
      {56, u"PERIODECALENDRIER", nullptr, Tous(0), &InstancierPeriodeCalendrier},
      {57, u"PROFESSION", u".PON", VlqAutres(10, 0), &InstancierProfession},
      {58, u"PROVENANCE", u".PRV", Tous(10), &InstancierProvenance},
      {59, u"REGIMEELEVE", u".RGM", Tous(0), &InstancierRegimeEleve},
      {60, u"REGIMESORTIE", nullptr, Tous(0), &InstancierRegimeSortie},
      {61, u"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER", nullptr, Tous(0), &InstancierRelationAlternancePeriodeCalendrierCalendrier},
      {62, u"RELATIONDOSSIERINFOMEDICAL", u".RDM", Tous(10), &InstancierRelationDossierInfoMedical},
      {63, u"SITUATION", u".SIT", Tous(0), &InstancierSituation},
      {64, u"RELATIONPROFESSIONSITUATION", u".RPN", Tous(10), &InstancierRelationProfessionSituation},
      {65, u"SALLEGEP", nullptr, Tous(0), &InstancierSalleGEP},
      {66, u"SITE", nullptr, Tous(0), &InstancierSite},
      {67, u"SALLE", nullptr, ZktVlq(0, 12), &InstancierSalle},
      {68, u"RELATIONSALLES", nullptr, Tous(0), &InstancierRelationSalles},
      {69, u"RESPONSABLE", nullptr, Tous(11), &InstancierResponsable},
      {70, u"SEQUENCE", u".SEQ", Tous(0), &InstancierSequence},
      {71, u"SEQUENCEGRILLE", u".SQG", Tous(0), &InstancierSequenceGrille},
      {72, u"STATSPAGEINTERNET", u".STP", Tous(0), &InstancierStatsPageInternet},
      {73, u"STATUTELEVE", u".STE", Tous(10), &InstancierStatutEleve},
      {74, nullptr, nullptr, {}, nullptr},
      {75, u"SUJETDESTAGE", u".SJS", Tous(10), &InstancierSujetDeStage},
      {76, u"SURMATIERE", u".SRM", Tous(0), &InstancierSurMatiere},
      {77, u"TRAJETSITE", nullptr, Tous(0), &InstancierTrajetSite},
      {78, u"GROUPEGEP", nullptr, Tous(0), &InstancierGroupeGEP},
      {79, u"COMPETENCE", u".COP", Tous(10), &InstancierCompetence},
      {80, u"PROFESSEURGEP", nullptr, Tous(0), &InstancierProfesseurGEP},
      {81, u"PROFESSEURHISTORIQUE", nullptr, ZktVlq(16, 12), &InstancierProfesseurHistorique},
      {82, u"CLASSEHISTORIQUE", nullptr, ZktVlq(0, 12), &InstancierClasseHistorique},
      {83, u"ELEVEHISTORIQUE", nullptr, ZktVlq(16, 12), &InstancierEleveHistorique},
      {84, u"RELATIONPALIERPILIERDECOMPETENCE", nullptr, ZktVlq(16, 12), &InstancierRelationPalierPilierDeCompetence},
      {85, u"SOUSITEM", nullptr, ZktVlq(0, 12), &InstancierSousItem},
      {86, u"INSPECTEURPEDAGOGIQUE", nullptr, ZktVlq(16, 12), &InstancierInspecteurPedagogique},
      {87, u"MATIEREGEP", nullptr, Tous(0), &InstancierMatiereGEP},
      {88, u"DIVISIONGEP", nullptr, Tous(0), &InstancierDivisionGEP},
      {89, u"GRADE", nullptr, Tous(0), &InstancierGrade},
      {90, u"STATUT", nullptr, Tous(0), &InstancierStatut},
      {91, u"MODALITEAFFECTATION", nullptr, Tous(0), &InstancierModaliteAffectation},
      {92, u"METAMATIERE", u".MTM", Tous(0), &InstancierMetaMatiere},
      {93, u"AUTORISATIONPROFESSEUR", u".AUP", Tous(0), &InstancierAutorisationProfesseur},
      {94, u"MODALITESERVICE", nullptr, Tous(0), &InstancierModaliteService},
      {95, u"NATURESUPPORT", nullptr, Tous(0), &InstancierNatureSupport},
      {96, u"LETTRETYPE", u".LTY", Tous(0), &InstancierLettreType},
      {97, u"SMSTYPE", u".STY", Tous(0), &InstancierSMSType},
      {98, u"MATIERE", u".MAT", Tous(0), &InstancierMatiere},
      {99, u"RELATIONMATIEREMATIEREGEP", nullptr, Tous(0), &InstancierRelationMatiereMatiereGEP},
      {100, u"LIENPARENTE", u".LPA", Tous(10), &InstancierLienParente},
      {101, u"AUTORISATIONPERSONNEL", nullptr, Tous(11), &InstancierAutorisationPersonnel},
      {102, u"PERSONNEL", nullptr, ZktVlq(16, 12), &InstancierPersonnel},
      {103, u"INFOSPROFESSEUR", u".IFP", Tous(0), nullptr},
      {104, u"PROFESSEUR", u".PRO", Tous(0), &TInstanciateurProfesseur::Instancier},
      {105, u"PONDERATION", nullptr, Tous(0), &InstancierPonderation},
      {106, u"MEF", u".MEF", Tous(0), &InstancierMEF},
  }};
  return registre;
}

std::vector<String> PositionsEnAttenteQdr() {
  std::vector<String> r;
  for (const auto& p : RegistreQdr())
    if (p.NomStocke && !p.Instancier) r.emplace_back(p.NomStocke);
  return r;
}

const TPositionRegistreQdr* PositionRegistreQdr(const String& ANomStocke) {
  for (const auto& p : RegistreQdr())
    if (p.NomStocke && ANomStocke == p.NomStocke) return &p;
  return nullptr;
}

// ---- TNetBaseQdr ----

TNetBaseQdr::TNetBaseQdr(objectdb::TNetControleBaseClass AControleBaseClass,
                         TRef<objectdb::IListeNetFormatterClass> AListe, Cardinal ARangBase,
                         objectdb::TSessionDeTravailClass ASessionDeTravailClass)
    : objectdb::TNetBaseMonoFichier(AControleBaseClass, std::move(AListe), ARangBase, ASessionDeTravailClass) {}

TNetBaseQdr::~TNetBaseQdr() = default;

String TNetBaseQdr::GetSuffixeNetXi(const String&) { return GetSuffixe(); }

objectdb::TNetXi* TNetBaseQdr::AjouterNetXi(TypeClasseNetXi AClasse, std::type_index AClasseTableXi,
                                            const String& ANomNetXi, const String& ASuffixe,
                                            const TypeVersion& ACreation) {
  return EnregistrerNetXi(*this, AClasse, AClasseTableXi, ANomNetXi, GetSuffixeNetXi(ASuffixe), ACreation);
}

objectdb::TNetXi* TNetBaseQdr::AjouterNetXiMF(TypeClasseNetXi AClasse, std::type_index AClasseTableXi,
                                              const String& ANomNetXi, const TypeVersion& ACreation) {
  return EnregistrerNetXi(*this, AClasse, AClasseTableXi, ANomNetXi, GetSuffixe(), ACreation);
}

objectdb::TNetXi* TNetBaseQdr::AjouterNetXiDePosition(const TPositionRegistreQdr& APosition, TypeClasseNetXi AClasse,
                                                      std::type_index AClasseTableXi) {
  const auto creation = APosition.VersionsCreation.Pour(GetProduitLu());
  if (!creation || !APosition.NomStocke) return nullptr;
  return APosition.Suffixe ? AjouterNetXi(AClasse, AClasseTableXi, APosition.NomStocke, APosition.Suffixe, *creation)
                           : AjouterNetXiMF(AClasse, AClasseTableXi, APosition.NomStocke, *creation);
}

objectdb::TNetXi* TNetBaseQdr::AjouterNetXiDuNom(const String& ANomStocke, TypeSelectionDisposition ASelon,
                                                 std::type_index AClasseTableXi) {
  const TPositionRegistreQdr* position = PositionRegistreQdr(ANomStocke);
  if (!position) return nullptr;
  return AjouterNetXiDePosition(*position, ASelon(GetProduitLu(), GetVersion()), AClasseTableXi);
}

objectdb::TNetXi* TNetBaseQdr::NetXiDePosition(Integer APosition) const {
  if (APosition < 1 || APosition > kNombrePositionsRegistreQdr) return nullptr;
  return FNetXi[static_cast<size_t>(APosition - 1)];
}

void TNetBaseQdr::SetBaseXi(objectdb::TBaseXi* ABaseXi) {
  auto* qdr = dynamic_cast<model::queries::TBaseXiQdr*>(ABaseXi);
  if (ABaseXi && !qdr) throw std::bad_cast();
  objectdb::TNetBaseMonoFichier::SetBaseXi(ABaseXi);
  FBaseXiQdr = qdr;
}

void TNetBaseQdr::DeclarerParametresBase() {
  auto* donnee = dynamic_cast<TNetDonneeParametresBaseMarvix*>(GetNetDonneeDuNom(objectdb::kNomDonneeParametresBase));
  if (!donnee) throw std::logic_error("the shared base needs its PARAMBASE item declared first");
  if (!FBaseXiQdr) throw std::logic_error("the shared base has no in-memory base to bind its blocks to");
  FNetDonneeParametresBaseQdr = donnee;
  core::IInterface* moi = static_cast<objectdb::INetBaseDonnees*>(this);
  // In this order, each kept in its field and owned by "PARAMBASE".
  const auto ajouter = [&](auto ABloc) {
    auto* bloc = ABloc.get();
    donnee->AjouterNetParametresBase(std::unique_ptr<objectdb::TNetParametresBase, core::TLibereur>(ABloc.release()));
    return bloc;
  };
  FNetParametresGrille = ajouter(core::Creer<TNetParametresGrille>(moi, FBaseXiQdr->ParametresGrille()));
  FNetParametresAnnee = ajouter(core::Creer<TNetParametresAnnee>(moi, FBaseXiQdr->ParametresAnnee()));
  FNetParametresPrevisionnel = ajouter(core::Creer<TNetParametresPrevisionnel>(moi, FBaseXiQdr->ParametresPrevisionnel()));
  FNetParametresContact = ajouter(core::Creer<TNetParametresContact>(moi, FBaseXiQdr->ParametresContact()));
  FNetParametresRessources = ajouter(core::Creer<TNetParametresRessources>(moi, FBaseXiQdr->ParametresRessources()));
}

objectdb::TNetXi* TNetBaseQdr::InstancierPosition(const TPositionRegistreQdr& APosition) {
  return APosition.Instancier ? APosition.Instancier(*this) : nullptr;
}

void TNetBaseQdr::DeclarerNetDonnees() {
  FNetXi.fill(nullptr);
  FNetDonneeParametresBaseQdr = nullptr;
  DeclarerNetDonneeParametresBase();
  DeclarerParametresBase();
  for (const auto& p : RegistreQdr())
    if (p.NomStocke) FNetXi[static_cast<size_t>(p.Position - 1)] = InstancierPosition(p);
}

TRef<core::IErreur> TNetBaseQdr::FaireApresChargementBase() {
  TRef<core::IErreur> r = objectdb::TNetBaseMonoFichier::FaireApresChargementBase();
  if (FBaseXiQdr && FBaseXiQdr->XiFichierExterne()) FBaseXiQdr->XiFichierExterne()->ResetConfiguration(NomBase());
  return r;
}

}  // namespace formats::shared
