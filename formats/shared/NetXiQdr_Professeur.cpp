#include "formats/shared/NetXiQdr_Professeur.h"

#include <tuple>
#include <type_traits>

#include "core/Encodage.h"
#include "core/InterfacesApplication.h"
#include "formats/shared/NetBaseQdr.h"
#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetTableQdr_InspecteurPedagogique.h"
#include "formats/shared/NetTableQdr_Matiere.h"
#include "formats/shared/NetXiQdr_ProfesseurAncien.h"
#include "objectdb/NetBase.h"

namespace formats::shared {

using core::TypeVersion;
using P = TypeProduitQuorvel;

// ---- the references ----

void TTablesDuProfesseur::Trouver(TBaseXi* ABaseXi) const {
  if (!ABaseXi) return;
  std::apply(
      [&](auto*&... ATables) { ((ATables = ABaseXi->GetTable<std::remove_reference_t<decltype(*ATables)>>()), ...); },
      FTables);
  FTrouvees = true;
}

namespace prof {
Cardinal MatierePrefLue(const TNetXiQdr& ANet, Cardinal AIdent, TRef<core::IErreur>& AErreur) {
  auto* matieres = TableDuProfesseur<model::shared::TXiMatiere>(ANet);
  const Cardinal vide = matieres ? matieres->NumeroArticleVide() : 0;
  return IdentEnNumeroDeserialisation(matieres, AIdent, true, ANet.Xi(), AErreur, true, vide);
}
}  // namespace prof

// ---- the layout of a base ----

TypeClasseNetXi ClasseNetProfesseur(TypeProduitQuorvel AProduit, const TypeVersion& v, bool ABrisquet) {
  static const std::vector<TRegleFormatQdr> regles = {
      RegleLue<TNetProfesseurZKTAvant1305>(P::Tzq_ZKT, &VersionAvantDe<13, 0, 5>),
      RegleLue<TNetProfesseurZKTAvant1401>(P::Tzq_ZKT, &VersionAvantSurDe<1, 14>),
      RegleLue<TNetProfesseurZKTAvant1500>(P::Tzq_ZKT, &VersionAvantSurDe<4, 14, 0, 99, 0>),
      RegleLue<TNetProfesseurZKTAvant1600>(P::Tzq_ZKT, &VersionAvantSurDe<4, 15, 0, 99, 0>),
      RegleLue<TNetProfesseurVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>),
      RegleLue<TNetProfesseurVLQAvant12_0_0>(P::Tzq_VELMARE, &VersionAvantDe<12, 0, 0>)};
  // The teacher edition's bases before 11.0.0 hold a layout of their own.
  static const std::vector<TRegleFormatQdr> reglesBrisquet = {
      RegleLue<TNetProfesseurBrisquetVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>)};
  const TypeClasseNetXi classe = ClasseSelonRegles(AProduit, v, regles, ClasseNetXi<TNetProfesseur>());
  return ABrisquet ? ClasseSelonRegles(AProduit, v, reglesBrisquet, classe) : classe;
}

// ---- the empty teacher ----

namespace {
TSourceMotDePasseSuperviseur& SourceMotDePasseSuperviseur() {
  static TSourceMotDePasseSuperviseur source;
  return source;
}

// The password drawn to keep the teacher edition closed: as long as an
// enciphered password holds.
constexpr core::Integer kLongueurMotDePasseFerme = 12;
}  // namespace

String MotDePasseBrisquetDuProfesseurVide() {
  std::optional<core::TypeMotDePasseCrypte> mdp;
  if (const auto& source = SourceMotDePasseSuperviseur()) mdp = source();
  // An empty super-user password would open the teacher edition to anyone.
  if (mdp && core::MotDePasseCrypteVersChaine(*mdp).empty()) mdp.reset();
  if (!mdp)
    mdp = core::ChaineVersMotDePasseCrypte(
        core::TCustomCodage::GetRandomString(kLongueurMotDePasseFerme, false, true, true));
  return core::MotDePasseCrypteVersHexa(*mdp);
}

void SetSourceMotDePasseSuperviseur(TSourceMotDePasseSuperviseur ASource) {
  SourceMotDePasseSuperviseur() = std::move(ASource);
}
void ReinitialiserSourceMotDePasseSuperviseur() { SourceMotDePasseSuperviseur() = nullptr; }

void TGestionnaireArticlesInitiauxProfesseur::GererArticleVide(bool AChercherSeulement) {
  auto* table = FBaseXi ? FBaseXi->GetTable<TXiProfesseur>() : nullptr;
  if (!table) return;
  Cardinal numero = table->NumeroArticleDeNomEtPrenom({}, {});
  if (numero == 0 && !AChercherSeulement) numero = CreerProfesseurVide(*table);
  table->SetNumeroArticleVide(numero);
}

Cardinal TGestionnaireArticlesInitiauxProfesseur::CreerProfesseurVide(TXiProfesseur& ATable) {
  auto service = ServiceRecense<model::contracts::IServiceProfesseur>(FBaseXi);
  if (!service) return 0;
  TypeProfesseur p;
  ATable.InitialiserArticle(p);
  p.Nom = {};
  p.Prenom = {};
  p.NombreDoccurences = 1;
  Cardinal numero = 0;
  // The service's failures leave whatever number was obtained; the
  // password is in no journalled title.
  try {
    service->CreerAvecInfosCompletAvecAuthEtContraintesDef(
        p.Nom, p.Prenom, p.AbreviationNom, p.Infos, p.NombreDoccurences, p.NumeroCivilite, p.NumeroDiscipline,
        p.NumeroIndividu, p.NumeroStatut, p.QuotiteAnnuelle, p.QuotiteService, p.QuotiteServiceRendu,
        p.MaxHeuresServices, p.OccupationPonderee, p.AHE, p.Decharge, p.DureeRestante, p.EstExtrait,
        p.RemplacantPotentiel, p.NombreHeuresP1, p.DemiJourneesAbsence, p.DateNaissance, p.LieuNaissance, p.Diplome,
        p.NumeroEtablissementVS, p.Commentaire, p.NumeroInsee, p.DateEntreeEchelon, p.NoteInspection,
        p.NumeroInspecteur, p.NumeroMatierePref, p.NumeroAutorisation, p.NumeroCoordonnees, p.NomJeuneFille,
        p.NumeroGrade, p.EchelonGrade, p.NumeroModaliteAffectation, p.NumeroModaliteService, p.NumeroFonctionProf,
        p.NumeroNatureSupport, p.NumeroDisciplineRecrut, static_cast<model::contracts::TypeSupport>(p.Support),
        p.DateGrade, p.DateAffectation, p.DateInspection, p.NumeroGeneration, p.NUMEN, p.ParametresInternet,
        p.ConsultationCDTAutorisee, p.CodeProfesseur, p.DateDerniereTentativeAuthentification,
        p.TentativeConnexionCompteAvecEchec, p.DestinataireInfosGenerales, p.DestinataireInfosParent, numero);
  } catch (...) {
    core::JournaliserExceptionIgnoree(u"Base", u"PROFESSEUR : professeur vide non créé");
  }
  if (numero == 0) return 0;
  try {
    service->ModifierMotDePasseBrisquet(numero, MotDePasseBrisquetDuProfesseurVide(), false);
  } catch (...) {
    core::JournaliserExceptionIgnoree(u"Base", u"PROFESSEUR : mot de passe du professeur vide non modifié");
  }
  return numero;
}

// ---- registration ----

objectdb::TNetXi* TInstanciateurProfesseur::Instancier(TNetBaseQdr& ANetBase) {
  const bool brisquet =
      core::Interroger<INetBaseBrisquet>(static_cast<objectdb::INetBaseDonnees*>(&ANetBase)).Get() != nullptr;
  const TypeClasseNetXi classe = ClasseNetProfesseur(ANetBase.GetProduitLu(), ANetBase.GetVersion(), brisquet);
  objectdb::TNetXi* netXi = ANetBase.AjouterNetXi(classe, typeid(TXiProfesseur), u"PROFESSEUR", u".PRO", TypeVersion());
  AttacherGestionnaire(netXi, core::CreerRef<TGestionnaireArticlesInitiauxProfesseur>(ANetBase.GetBaseXi()));
  // The old timetabling teacher readers name their inspector as text.
  EnregistrerConvertisseurInspecteurPedagogique(netXi);
  // This product's teachers before 12.0.0 may name subjects not read yet.
  EnregistrerConvertisseurMatierePasEncoreLue(netXi, brisquet);
  // The past-year split of this product's, the establishments of the
  // timetabling product's old teachers.
  EnregistrerConvertisseursProfesseurAncien(netXi, ANetBase.GetProduitLu(), ANetBase.GetVersion());
  return netXi;
}

}  // namespace formats::shared
