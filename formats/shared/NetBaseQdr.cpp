#include "formats/shared/NetBaseQdr.h"

#include <stdexcept>

// The instanciators the list cannot declare: an inline one, a class's.
#include "formats/shared/NetTableQdr_Authentifiant.h"
#include "formats/shared/NetXiQdr_Professeur.h"
#include "model/queries/BaseXiQdr.h"
#include "model/shared/TableQdr_FichierExterne.h"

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

// A table's stored name: its name in capitals, kept for the program's life.
template <size_t N>
struct TNomStockeQdr {
  char16_t Texte[N]{};
  constexpr TNomStockeQdr(const char16_t (&ANom)[N]) {
    for (size_t i = 0; i < N; ++i) Texte[i] = ANom[i] >= u'a' && ANom[i] <= u'z' ? ANom[i] - u'a' + u'A' : ANom[i];
  }
};
template <TNomStockeQdr ANom>
constexpr auto kNomStockeQdr = ANom;

// The declaration order of the shared layer: a table's references to the
// tables above it are converted while it is read. X(Nom, suffix, creation
// versions) is the table stored as Nom in capitals and made by InstancierNom;
// a suffix nullptr: born in single-file bases. I(...) gives the instanciator
// itself (nullptr while the layouts are pending); V() is the position that
// stores nothing.
#define QUORVEL_REGISTRE_QDR_(X, I, V)                                   \
  X(Texte, u".TLG", Tous(0))                                             \
  X(Enumeration, u".ENU", Tous(0))                                       \
  X(FichierExterne, u".SFX", ZktVlq(16, 11))                             \
  X(ActeMedical, u".ACM", Tous(10))                                      \
  X(ActeurDossier, u".ADO", Tous(0))                                     \
  X(AHE, nullptr, Tous(0))                                               \
  X(Alternance, nullptr, Tous(0))                                        \
  X(AlternanceGEP, nullptr, Tous(0))                                     \
  X(Authentifiant, nullptr, VlqAutres(12, 0))                            \
  X(AvisOrientation, nullptr, ZktVlq(0, 12))                             \
  X(Calendrier, nullptr, Tous(0))                                        \
  X(Civilite, u".CIV", Tous(0))                                          \
  X(Niveau, u".NIV", Tous(0))                                            \
  X(ClassePrev, nullptr, ZktVlq(0, 12))                                  \
  X(ConstanteGEP, nullptr, Tous(0))                                      \
  X(ContraintesClasse, nullptr, Tous(0))                                 \
  X(ContraintesProfesseur, nullptr, Tous(0))                             \
  X(Contrat, nullptr, Tous(0))                                           \
  X(ControleDemiPension, u".CDP", Tous(10))                              \
  X(Departement, u".DEP", Tous(0))                                       \
  X(Pays, u".PAY", Tous(0))                                              \
  X(Ville, nullptr, VlqAutres(12, 0))                                    \
  X(Coordonnees, nullptr, VlqAutres(12, 0))                              \
  X(DisciplineGEP, nullptr, Tous(0))                                     \
  X(Discipline, u".DSP", VlqAutres(9, 0))                                \
  X(DomaineProfessionnel, u".DOP", Tous(10))                             \
  X(DossierMedical, u".DME", Tous(10))                                   \
  X(Palier, nullptr, Tous(12))                                           \
  X(PilierDeCompetence, u".PIL", Tous(10))                               \
  X(ElementPilierDeCompetence, u".EPL", Tous(10))                        \
  X(GenreEtablissement, nullptr, Tous(0))                                \
  X(Zone, u".ZON", Tous(0))                                              \
  X(Etablissement, nullptr, ZktVlq(16, 12))                              \
  X(EtablissementBase, nullptr, ZktVlq(16, 12))                          \
  X(EtiquetteCours, u".ECO", VlqAutres(10, 0))                           \
  X(ExamenScolaire, u".EXA", Tous(0))                                    \
  X(FonctionEntreprise, nullptr, Tous(0))                                \
  X(FonctionPersonnel, nullptr, Tous(0))                                 \
  X(FonctionProf, nullptr, Tous(0))                                      \
  X(InfoMedicale, u".IFM", Tous(10))                                     \
  X(InternetAliment, u".IAL", Tous(0))                                   \
  X(InternetEnumere, u".IEN", Tous(0))                                   \
  X(InternetEvenement, u".IEV", Tous(0))                                 \
  X(InternetListeReponse, u".ILR", Tous(0))                              \
  X(InternetRepas, u".IRE", Tous(0))                                     \
  X(InternetRelationRepasAliment, u".IRA", Tous(0))                      \
  X(LieuDossier, u".LDO", Tous(0))                                       \
  X(LV1, u".LV1", Tous(0))                                               \
  X(MEFStat4GEP, nullptr, Tous(0))                                       \
  X(MEFGEP, nullptr, Tous(0))                                            \
  X(ModaliteGEP, nullptr, Tous(0))                                       \
  X(MotifDeSortie, u".MSE", Tous(10))                                    \
  X(ObjetDossier, u".ODO", Tous(0))                                      \
  X(Option, u".OPT", Tous(0))                                            \
  X(Orientation, u".ORI", Tous(0))                                       \
  X(PeriodeCalendrier, nullptr, Tous(0))                                 \
  X(Profession, u".PON", VlqAutres(10, 0))                               \
  X(Provenance, u".PRV", Tous(10))                                       \
  X(RegimeEleve, u".RGM", Tous(0))                                       \
  X(RegimeSortie, nullptr, Tous(0))                                      \
  X(RelationAlternancePeriodeCalendrierCalendrier, nullptr, Tous(0))     \
  X(RelationDossierInfoMedical, u".RDM", Tous(10))                       \
  X(Situation, u".SIT", Tous(0))                                         \
  X(RelationProfessionSituation, u".RPN", Tous(10))                      \
  X(SalleGEP, nullptr, Tous(0))                                          \
  X(Site, nullptr, Tous(0))                                              \
  X(Salle, nullptr, ZktVlq(0, 12))                                       \
  X(RelationSalles, nullptr, Tous(0))                                    \
  X(Responsable, nullptr, Tous(11))                                      \
  X(Sequence, u".SEQ", Tous(0))                                          \
  X(SequenceGrille, u".SQG", Tous(0))                                    \
  X(StatsPageInternet, u".STP", Tous(0))                                 \
  X(StatutEleve, u".STE", Tous(10))                                      \
  V()                                                                    \
  X(SujetDeStage, u".SJS", Tous(10))                                     \
  X(SurMatiere, u".SRM", Tous(0))                                        \
  X(TrajetSite, nullptr, Tous(0))                                        \
  X(GroupeGEP, nullptr, Tous(0))                                         \
  X(Competence, u".COP", Tous(10))                                       \
  X(ProfesseurGEP, nullptr, Tous(0))                                     \
  X(ProfesseurHistorique, nullptr, ZktVlq(16, 12))                       \
  X(ClasseHistorique, nullptr, ZktVlq(0, 12))                            \
  X(EleveHistorique, nullptr, ZktVlq(16, 12))                            \
  X(RelationPalierPilierDeCompetence, nullptr, ZktVlq(16, 12))           \
  X(SousItem, nullptr, ZktVlq(0, 12))                                    \
  X(InspecteurPedagogique, nullptr, ZktVlq(16, 12))                      \
  X(MatiereGEP, nullptr, Tous(0))                                        \
  X(DivisionGEP, nullptr, Tous(0))                                       \
  X(Grade, nullptr, Tous(0))                                             \
  X(Statut, nullptr, Tous(0))                                            \
  X(ModaliteAffectation, nullptr, Tous(0))                               \
  X(MetaMatiere, u".MTM", Tous(0))                                       \
  X(AutorisationProfesseur, u".AUP", Tous(0))                            \
  X(ModaliteService, nullptr, Tous(0))                                   \
  X(NatureSupport, nullptr, Tous(0))                                     \
  X(LettreType, u".LTY", Tous(0))                                        \
  X(SMSType, u".STY", Tous(0))                                           \
  X(Matiere, u".MAT", Tous(0))                                           \
  X(RelationMatiereMatiereGEP, nullptr, Tous(0))                         \
  X(LienParente, u".LPA", Tous(10))                                      \
  X(AutorisationPersonnel, nullptr, Tous(11))                            \
  X(Personnel, nullptr, ZktVlq(16, 12))                                  \
  I(InfosProfesseur, u".IFP", Tous(0), nullptr)                          \
  I(Professeur, u".PRO", Tous(0), &TInstanciateurProfesseur::Instancier) \
  X(Ponderation, nullptr, Tous(0))                                       \
  X(MEF, u".MEF", Tous(0))

#define QUORVEL_INSTANCIATEUR_QDR_(Nom, Suffixe, Versions) objectdb::TNetXi* Instancier##Nom(TNetBaseQdr& ANetBase);
#define QUORVEL_SANS_INSTANCIATEUR_QDR_(...)
QUORVEL_REGISTRE_QDR_(QUORVEL_INSTANCIATEUR_QDR_, QUORVEL_SANS_INSTANCIATEUR_QDR_, QUORVEL_SANS_INSTANCIATEUR_QDR_)

#define QUORVEL_POSITION_QDR_(Nom, Suffixe, Versions) \
  QUORVEL_POSITION_INSTANCIEE_QDR_(Nom, Suffixe, Versions, &Instancier##Nom)
// A position's number is the count of the entries up to it: the registry is
// made in place, once, with no copy of its 90 KB (each entry's versions hold
// their names' buffers).
#define QUORVEL_POSITION_INSTANCIEE_QDR_(Nom, Suffixe, Versions, AInstancier) \
  {__COUNTER__ - kCompteurAvantRegistreQdr, kNomStockeQdr<u"" #Nom>.Texte, Suffixe, Versions, AInstancier},
#define QUORVEL_POSITION_VIDE_QDR_() {__COUNTER__ - kCompteurAvantRegistreQdr, nullptr, nullptr, {}, nullptr},

namespace {
constexpr Integer kCompteurAvantRegistreQdr = __COUNTER__;
}  // namespace

const std::array<TPositionRegistreQdr, kNombrePositionsRegistreQdr>& RegistreQdr() {
  static const std::array<TPositionRegistreQdr, kNombrePositionsRegistreQdr> registre{
      {QUORVEL_REGISTRE_QDR_(QUORVEL_POSITION_QDR_, QUORVEL_POSITION_INSTANCIEE_QDR_, QUORVEL_POSITION_VIDE_QDR_)}};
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
  auto* qdr = ABaseXi ? &dynamic_cast<model::queries::TBaseXiQdr&>(*ABaseXi) : nullptr;  // raises std::bad_cast
  objectdb::TNetBaseMonoFichier::SetBaseXi(ABaseXi);
  FBaseXiQdr = qdr;
}

void TNetBaseQdr::DeclarerParametresBase() {
  auto* donnee = dynamic_cast<TNetDonneeParametresBaseMarvix*>(GetNetDonneeDuNom(objectdb::kNomDonneeParametresBase));
  if (!donnee) throw std::logic_error("the shared base needs its PARAMBASE item declared first");
  if (!FBaseXiQdr) throw std::logic_error("the shared base has no in-memory base to bind its blocks to");
  FNetDonneeParametresBaseQdr = donnee;
  core::IInterface* moi = static_cast<objectdb::INetBaseDonnees*>(this);
  // The block of each set, in this order, kept in FBlocs and owned by "PARAMBASE".
  const auto ajouter = [&]<class Set>(Set* AParametres) {
    auto bloc = core::Creer<TNetParametresChampsMarvix<Set>>(moi, AParametres);
    auto* r = bloc.get();
    donnee->AjouterNetParametresBase(std::unique_ptr<objectdb::TNetParametresBase, core::TLibereur>(bloc.release()));
    return r;
  };
  FBlocs = {ajouter(FBaseXiQdr->ParametresGrille()), ajouter(FBaseXiQdr->ParametresAnnee()),
            ajouter(FBaseXiQdr->ParametresPrevisionnel()), ajouter(FBaseXiQdr->ParametresContact()),
            ajouter(FBaseXiQdr->ParametresRessources())};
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
