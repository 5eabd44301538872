#include "basefiles/ConversionBase.h"

#include <chrono>
#include <cstring>
#include <vector>
#include <algorithm>

#include "business/assessment/BaseVlqCourante.h"
#include "business/assessment/ServiceVlq_AppreciationAnnuelle.h"
#include "business/assessment/ServiceVlq_RelationPeriodeNotationService.h"
#include "business/assessment/VlqBulletin.h"
#include "business/assessment/VlqDevoir.h"
#include "business/assessment/VlqHeures.h"
#include "business/assessment/VlqMetaMatiere.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "business/assessment/VlqRelationDevoirService.h"
#include "business/assessment/VlqRelationMatiereEleve.h"
#include "business/assessment/VlqRelationPeriodeNotationClasse.h"
#include "business/assessment/VlqService.h"
#include "business/people/CadreObjetsVlq.h"
#include "business/people/EnveloppesServices.h"
#include "business/people/ParcoursRelations.h"
#include "business/people/SelectionParDefaut.h"
#include "business/people/SelectionProfesseurConnecte.h"
#include "business/people/ServiceVlq_Lieu.h"
#include "business/people/VlqAbsenceEleve.h"
#include "business/people/VlqAbsencesFormatGEP.h"
#include "business/people/VlqClasse.h"
#include "business/people/VlqCorrectionCahierDeTexte.h"
#include "business/people/VlqDossier.h"
#include "business/people/VlqDroitsProfesseur.h"
#include "business/people/VlqEleve.h"
#include "business/people/VlqMatiere.h"
#include "business/people/VlqGroupe.h"
#include "business/people/VlqMoyenne2.h"
#include "business/people/VlqPeriodeNotation.h"
#include "business/people/VlqProfesseur.h"
#include "business/people/VlqPunition.h"
#include "business/people/VlqRelationClasseEleve.h"
#include "business/people/VlqSanction.h"
#include "business/people/VlqSuiviAbsenceRetard.h"
#include "core/DictionnaireExtensions.h"
#include "core/InterfacesApplication.h"
#include "core/Traduction.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/contracts/Contrats.h"
#include "model/contracts/EnveloppesBooleennes.h"
#include "model/queries/BaseXiVlq.h"
#include "model/shared/BaseXiUtilisateurs.h"
#include "model/shared/GestionUtilisateurConnecte.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableUti_Utilisateurs.h"
#include "objectdb/ChargementBase.h"
#include "objectdb/NetBase.h"
#include "objectdb/References.h"
#include "objectdb/XiClientServeur.h"
#include "platform/GardeSortie.h"
#include "platform/Texte.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"

namespace basefiles {

namespace ba = business::assessment;
namespace bp = business::people;
namespace mc = model::contracts;
using core::TypeVersion;
using model::queries::TBaseXiVlq;

TBaseCouranteConversion::TBaseCouranteConversion(objectdb::TNetBase& ABase)
    : FService(ABase.GetBaseXi()), FNetPrecedente(ba::BaseVlq().NetBase) {
  ba::ModifierBaseVlq().NetBase = &ABase;
}

TBaseCouranteConversion::~TBaseCouranteConversion() { ba::ModifierBaseVlq().NetBase = FNetPrecedente; }

namespace {

// One step: what raises is journalled and passed over.
template <class F>
void Etape(const TObservateurEtapeConversion& AObservateur, int ANumero, const char* ANom, F&& AAction) {
  const auto debut = std::chrono::steady_clock::now();
  try {
    AAction();
  } catch (...) {
    core::JournaliserExceptionIgnoree(u"Base", String(u"Conversion, étape ") + platform::U16(ANom));
  }
  if (AObservateur)
    AObservateur(ANumero, ANom, std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
}

bool Avant(const TypeVersion& AVersion, TypeVersion ASeuil, int ANombres = 4) {
  return AVersion.InferieurA(ASeuil, ANombres);
}

const objectdb::TListeProxiesServicesInvocables* Proxies() { return bp::ProxiesBaseCourante(); }

// Every subject but the empty one whose colour is 0 gets 0xFFFF, in one call.
void ColorerMatieresSansCouleur(TBaseXiVlq& ABase) {
  auto* matieres = ABase.XiMatiere();
  if (!matieres) return;
  core::TCardinalDynArray sansCouleur;
  for (Cardinal n : matieres->NumerosArticles())
    if (n != matieres->NumeroArticleVide())
      if (const auto* m = matieres->Lire(n); m && m->CouleurMatiere == 0) sansCouleur.push_back(n);
  mc::EnveloppeTableau<mc::IServiceMatiere>(
      Proxies(), sansCouleur,
      [](mc::IServiceMatiere& s, const core::TCardinalDynArray& t, objectdb::TypeOptionOperationTableau o) {
        return s.ModifierCouleurTableau(t, 0xFFFF, o);
      });
}

bool CoursExistent(TBaseXiVlq& ABase) { return ABase.XiCours() && ABase.XiCours()->NombreArticles() != 0; }

// What the interface proposes until the next load.
void ReinitialiserSelections() {
  ba::InitialiserDomaineSemaineCourante();
  bp::TContexteSanctionParDefaut::Liberer();
  bp::TContexteSanctionParDefaut::Initialiser();
  bp::SelectionsParDefaut::Recalculer();
}

}  // namespace

core::TCardinalDynArray NumerosNonReferences(objectdb::TXiClientServeur_& ATable) {
  // The numbers pointed to marked in a map of the table's numbers, the
  // idents gathered then sorted once: far cheaper than a hashed set over
  // the tens of thousands of referring rows.
  const Cardinal plusGrand = ATable.PlusGrandNumero();
  std::vector<bool> parNumero(static_cast<std::size_t>(plusGrand) + 1, false);
  core::TCardinalDynArray parIdent;
  for (objectdb::TReferencement* r : ATable.ReferencementsInverses()) {
    objectdb::TXiClientServeur_* source = r->FOwner;
    if (!source) continue;
    for (Cardinal m : source->NumerosArticles()) {
      const void* p = source->Contenu(m);
      if (!p || r->TableReferencee(p) != &ATable) continue;
      const Cardinal v = r->Valeur(p);
      if (v == 0) continue;
      // A row pointing at itself does not keep itself.
      if (source == &ATable && v == (r->FParIdent ? ATable.NumeroEnIdent(m) : m)) continue;
      if (r->FParIdent)
        parIdent.push_back(v);
      else if (v <= plusGrand)
        parNumero[v] = true;
    }
  }
  std::sort(parIdent.begin(), parIdent.end());
  core::TCardinalDynArray r;
  for (Cardinal n : ATable.NumerosArticles()) {
    if (parNumero[n]) continue;
    if (!parIdent.empty())
      if (const Cardinal i = ATable.NumeroEnIdent(n);
          i != 0 && std::binary_search(parIdent.begin(), parIdent.end(), i))
        continue;
    r.push_back(n);
  }
  return r;
}

void ConvertirAuthentifiantsEtCoordonnees(const TypeVersion& AVersionLue) {
  if (!Avant(AVersionLue, TypeVersion(12, 0, 0, 0), 3)) return;
  TBaseXiVlq* b = bp::BaseXiVlqCouranteOuNul();
  if (!b) return;
  // Taken first: each deletion changes the tables being read.
  const auto orphelins = [](objectdb::TXiClientServeur_* ATable) {
    return ATable ? NumerosNonReferences(*ATable) : core::TCardinalDynArray();
  };
  for (Cardinal n : orphelins(b->XiAuthentifiant()))
    mc::EnveloppeBooleenne<mc::IServiceAuthentifiant>(Proxies(),
                                                      [n](mc::IServiceAuthentifiant& s) { return s.Supprimer(n); });
  for (Cardinal n : orphelins(b->XiCoordonnees()))
    mc::EnveloppeBooleenne<mc::IServiceCoordonnees>(Proxies(), [n](mc::IServiceCoordonnees& s) { return s.Supprimer(n); });
}

void ConvertirDonneesBase(const TypeVersion& V, objectdb::TNetBase& ABase, const TObservateurEtapeConversion& O) {
  auto* xi = dynamic_cast<TBaseXiVlq*>(ABase.GetBaseXi());
  if (!xi) return;
  const TBaseCouranteConversion courante(ABase);
  const bool conversion = ABase.EnConversion();
  const objectdb::TChargementBase* chargement = ABase.GetChargement();

  Etape(O, 1, "bulletins", [&] { ba::CorrigerBulletinsAnciennesVersions(V); });
  // Orders renumbered in a conversion, then the built-in labels by version.
  Etape(O, 2, "metamatieres", [&] { ba::CorrigerMetaMatieresAuChargement(V); });
  Etape(O, 3, "matieres", [&] {
    if (conversion) ColorerMatieresSansCouleur(*xi);
    bp::RattacherMatieresSansMetaMatiere();
  });
  Etape(O, 4, "classes", [&] { bp::CorrigerClassesSelonVersion(V); });
  Etape(O, 5, "lieux", [] { bp::SupprimerLieuxInutilisesEnConversion(); });
  Etape(O, 6, "eleves", [&] { bp::CorrigerElevesAuChargement(V); });
  Etape(O, 7, "relationsmatiereeleve", [] { ba::PurgerRelationsMatiereEleveALaConversion(); });
  Etape(O, 8, "relationsclasseeleve", [] { bp::CorrigerRelationsClasseEleveAuChargement(); });
  Etape(O, 9, "relationsgroupeeleve", [] { bp::CorrigerRelationsGroupeEleveAuChargement(); });
  Etape(O, 10, "relationsetablissementlv1", [] { bp::CorrigerRelationsEtablissementLV1AuChargement(); });
  Etape(O, 11, "groupes", [] { bp::DeterminerGenreNotationGroupes(); });
  Etape(O, 12, "services", [&] { ba::CorrigerServicesApresChargement(V, CoursExistent(*xi)); });
  Etape(O, 13, "devoirs", [] { ba::CorrigerDevoirsApresChargement(); });
  // Checked after every load, redistributed in a conversion; a stream's
  // load runs it in FaireApresChargementBase.
  Etape(O, 14, "relationsdevoirservice", [&] {
    if (chargement) ba::ConvertirRelationsDevoirService(*chargement);
  });
  Etape(O, 15, "relationsperiodenotationservice", [&] {
    if (chargement) ba::ConvertirRelationsPeriodeNotationService(*chargement);
  });
  Etape(O, 16, "appreciations", [] { bp::SupprimerAppreciationsElevesHistoriques(); });
  Etape(O, 17, "periodesnotation", [] { bp::CreerRelationsPeriodeNotationClasseManquantes(); });
  Etape(O, 18, "relationsperiodenotationclasse", [&] {
    if (chargement) ba::ConvertirRelationsPeriodeNotationClasse(*chargement);
  });
  Etape(O, 19, "absenceseleves", [&] { bp::CorrigerAbsencesApresChargement(V); });
  Etape(O, 20, "grille", [] { bp::ConvertirAbsencesFormatGEPSiNecessaire(); });
  Etape(O, 21, "relationsspecialiteoption", [] { bp::CorrigerRelationsSpecialiteOptionAuChargement(); });
  Etape(O, 22, "suivisabsenceretard", [] { bp::SupprimerSuivisSansElement(); });
  Etape(O, 23, "appreciationsannuelles", [] { ba::SupprimerAppreciationsAnnuellesDesElevesHistoriques(); });
  Etape(O, 24, "cours", [] {});
  Etape(O, 25, "dossiers", [&] { bp::CorrigerDossiersApresChargement(V); });
  Etape(O, 26, "relationsrepasaliment", [&] { bp::CorrigerRelationsRepasAlimentAuChargement(V); });
  Etape(O, 27, "punitions", [&] {
    if (chargement) bp::CorrigerPunitionsApresChargement(V, *chargement);
  });
  Etape(O, 28, "sanctions", [&] { bp::CorrigerSanctionsApresChargement(V); });
  Etape(O, 29, "relationsorientationetablissement", [] { bp::CorrigerRelationsOrientationEtablissementAuChargement(); });
  Etape(O, 30, "cahierdetexte", [&] { bp::CorrigerCahiersDeTexteApresChargement(V); });
  Etape(O, 31, "authentifiantsetcoordonnees", [&] { ConvertirAuthentifiantsEtCoordonnees(V); });
  Etape(O, 32, "selections", [] { ReinitialiserSelections(); });
}

bool AlignerMotDePasseBrisquetProfesseurBidon(const core::TypeMotDePasseCrypte& AMotDePasse) {
  const core::TypeMotDePasseCrypte actuel = bp::TProfesseur::GetMotDePasseBrisquetProfesseurBidon();
  String a = core::MotDePasseCrypteVersChaine(actuel);
  String b = core::MotDePasseCrypteVersChaine(AMotDePasse);
  const bool egaux = a == b;
  const platform::GardeSortie effacer([&] {
    std::fill(a.begin(), a.end(), u'\0');
    std::fill(b.begin(), b.end(), u'\0');
  });
  if (egaux) return false;
  TBaseXiVlq* base = bp::BaseXiVlqCouranteOuNul();
  auto* profs = base ? base->XiProfesseur() : nullptr;
  if (!profs) return false;
  return bp::ModifierMotDePasseBrisquetProfesseur(profs->NumeroArticleVide(), AMotDePasse, false);
}

namespace {

// The encoded password of the connected user's row of the users base, when
// there is one.
bool MotDePasseUtilisateurConnecte(core::TypeMotDePasseCrypte& AMotDePasse) {
  const auto gestion = core::TSingletonDictionnaireExtensions::GetExtension<model::shared::IGestionUtilisateurConnecte>(
      model::shared::IGestionUtilisateurConnecte::IID);
  model::shared::TBaseXiUtilisateurs* uti = bp::BaseUtilisateurs();
  if (!gestion || !uti || !uti->XiUtilisateur()) return false;
  const Cardinal numero = gestion->GetNumero();
  const model::shared::TypeUtilisateur* u = numero ? uti->XiUtilisateur()->Lire(numero) : nullptr;
  if (!u) return false;
  AMotDePasse = u->MotDePasse;
  return true;
}

}  // namespace

void ConvertirBase(const TypeVersion& AVersionLue, objectdb::TNetBase& ABase, bool AAvecPatience) {
  core::TRef<core::IProgression> patience;
  if (AAvecPatience) {
    patience = core::CreerProgression(core::Traduire(u"VlqFichierControle"),
                                      core::TKxPatienceOptions{core::TKxPatienceOption::KxPOInfinie});
    if (patience) patience->Afficher();
  }
  const platform::GardeSortie masquer([&] {
    if (patience) patience->Masquer();
  });
  ConvertirDonneesBase(AVersionLue, ABase);
  if (!dynamic_cast<TBaseXiVlq*>(ABase.GetBaseXi())) return;
  const TBaseCouranteConversion courante(ABase);
  try {
    bp::TContexteJeuxCouleursPunitions::Liberer();
    bp::InitialiserJeuxCouleursPunitions();
  } catch (...) {
    core::JournaliserExceptionIgnoree(u"Base", u"Conversion, jeux de couleurs");
  }
  core::TypeMotDePasseCrypte motDePasse{};
  if (MotDePasseUtilisateurConnecte(motDePasse)) {
    try {
      AlignerMotDePasseBrisquetProfesseurBidon(motDePasse);
    } catch (...) {
      core::JournaliserExceptionIgnoree(u"Base", u"Conversion, mot de passe Brisquet");
    }
    std::memset(&motDePasse, 0, sizeof motDePasse);
  }
}

void NomFichierFinalParDefaut(const String&, String& ATexte) { ATexte.clear(); }

void ApresLectureInfosUtilisateur(bool AFlag) {
  const Cardinal professeur = ba::GetNumeroProfesseurCourant();
  if (professeur <= 1 && ba::GetIdentPersonnelCourant() == 0) return;
  if (ba::NumeroPersonnelCourant() != 0) return;
  if (bp::UtilisateurConnecteEstAdministrateur()) return;
  TBaseXiVlq* b = bp::BaseXiVlqCouranteOuNul();
  if (!b) return;
  const bool principal = bp::ProfesseurEstPrincipalDUneClasse(*b, professeur);
  bool autresServices = false;
  if (auto* profs = b->XiProfesseur(); profs && b->XiAutorisationProfesseur())
    if (const auto* p = profs->Lire(professeur))
      if (const auto* a = b->XiAutorisationProfesseur()->Lire(p->NumeroAutorisation))
        autresServices = a->AutModeEnseignant.AccesServiceAutreProfs;
  bp::ConstruireSelectionProfesseurConnecte(professeur, principal && !AFlag, autresServices && !(AFlag && principal));
}

}  // namespace basefiles
