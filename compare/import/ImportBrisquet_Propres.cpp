// The importers a description list cannot say: the students (found in four
// ways, never created), the deletions of generic appraisals, their
// families, simulations and sub-subjects; and the set of importers of the
// reference and structure tables.
#include "business/assessment/VlqSousMatiere.h"
#include "business/people/VlqDroitsProfesseur.h"
#include "business/people/VlqMatiere.h"
#include "business/people/VlqProfesseur.h"
#include "compare/import/ImportBrisquetTable.h"
#include "compare/import/VlqResultatImportBrisquet.h"
#include "model/assessment/TableVlq_AppreciationGenerique.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_FamilleGenerique.h"
#include "model/assessment/TableVlq_Simulation.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "model/contracts/Contrats.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Professeur.h"
#include "objectdb/NetBase.h"
#include "objectdb/ObjetsReseau.h"
#include "platform/Texte.h"
#include "services/shared/LignesContratsQdr.h"

namespace compare::import {

namespace {

namespace as = model::assessment;
namespace sh = model::shared;
namespace mc = model::contracts;
namespace bp = business::people;

String Nombre(Cardinal AValeur) { return platform::U16(std::to_string(AValeur)); }

TBaseXiVlq& BaseSource(objectdb::TNetBase& ANetBase) {
  objectdb::TBaseXi* x = ANetBase.GetBaseXi();
  if (!x) throw std::runtime_error("la base Brisquet n'a pas de tables");
  return dynamic_cast<TBaseXiVlq&>(*x);
}

// The school-base teacher of the teacher-base teacher's name and first name; 0 when none.
Cardinal ProfesseurDeMemeNom(TImportBrisquetTable& AImporteur, objectdb::TNetBase& ANetBaseSource,
                             Cardinal ANumeroSource) {
  const auto* p = BaseSource(ANetBaseSource).GetTable<sh::TXiProfesseur>()->Lire(ANumeroSource);
  if (!p) return 0;
  return bp::TProfesseur::GetNumero(AImporteur.BaseDest().RangBase(), String(p->Nom), String(p->Prenom));
}

String NonTrouve(const TImportBrisquetTable& AImporteur, const String& AArticle) {
  return u"Article \u00E0 supprimer non trouv\u00E9. Table " + AImporteur.GetNomClasseXiDest() + u", article [" +
         AArticle + u"]";
}

// A deletion: the school-base row sought with the key row its function
// makes from the deleted row, then the service's deletion, else a warning.
using TSuppression = TRef<IResultat> (*)(TImportBrisquetDecrit& AImporteur, TContexteImport& AContexte,
                                         const void* AArticleSource);

class TImportBrisquetDecritAvecSuppression : public TImportBrisquetDecrit {
 public:
  TImportBrisquetDecritAvecSuppression(const TDescriptionImport& ADescription, objectdb::TXiClientServeur_& AXiDest,
                                       TComparateurBasesVLQ& AComparateurs, TSuppression ASuppression,
                                       bool AImportLaisse = false)
      : TImportBrisquetDecrit(ADescription, AXiDest, AComparateurs),
        FSuppression(ASuppression),
        FImportLaisse(AImportLaisse) {}

  TRef<IResultat> SupprimerArticleImportBrisquet(objectdb::TNetBase& ANetBaseSource,
                                                 const void* AArticleSource) override {
    return SousRegleExceptions(true, [&] {
      if (!AArticleSource) throw std::invalid_argument("article source absent");
      TTranslateurCle aucun;
      TContexteImport contexte{*this, ANetBaseSource, aucun};
      return FSuppression(*this, contexte, AArticleSource);
    });
  }
  TRef<IResultat> ImportDepuisBrisquet(objectdb::TNetBase& ANetBaseSource, Cardinal ANumeroArticleSource,
                                       const void* AArticleSource, TTranslateurCle& ATranslateur) override {
    if (FImportLaisse) return {};
    return TImportBrisquetDecrit::ImportDepuisBrisquet(ANetBaseSource, ANumeroArticleSource, AArticleSource,
                                                       ATranslateur);
  }

 private:
  TSuppression FSuppression;
  bool FImportLaisse;
};

template <class T, class F>
Cardinal ChercherAvec(TImportBrisquetDecrit& AImporteur, TContexteImport& AContexte, const void* AArticleSource,
                      F&& ARemplir) {
  TImportBrisquetDecrit::TMasque masque(AImporteur.GetXiDest(), AArticleSource);
  ARemplir(*static_cast<T*>(masque.Get()));
  return AImporteur.Rechercher(AContexte, masque.Get());
}

TRef<IResultat> SupprimerAppreciationGenerique(TImportBrisquetDecrit& I, TContexteImport& C, const void* A) {
  const auto& source = *static_cast<const as::TypeAppreciationGenerique*>(A);
  Cardinal famille = 0;
  TRef<IComparateurTable> comparateur;
  if (I.Comparateurs().GetComparateurTable(typeid(as::TXiFamilleGenerique), comparateur) &&
      !comparateur->RechercheDepuisNumero(source.NumeroFamilleGenerique, famille, false))
    famille = 0;
  const Cardinal professeur = ProfesseurDeMemeNom(I, C.NetBaseSource, source.NumeroProfesseur);
  const Cardinal trouve = ChercherAvec<as::TypeAppreciationGenerique>(I, C, A, [&](as::TypeAppreciationGenerique& m) {
    m.NumeroFamilleGenerique = famille;
    m.NumeroProfesseur = professeur;
  });
  if (trouve) return C.Proxies().Service<mc::IServiceAppreciationGenerique>()->Supprimer(trouve);
  return Avertissement(NonTrouve(I, u"NumeroFamilleGenerique = " + Nombre(famille) + u", NumeroProfesseur = " +
                                        Nombre(professeur) + u", Libelle = " + String(source.Libelle)));
}

TRef<IResultat> SupprimerFamilleGenerique(TImportBrisquetDecrit& I, TContexteImport& C, const void* A) {
  const auto& source = *static_cast<const as::TypeFamilleGenerique*>(A);
  const Cardinal professeur = ProfesseurDeMemeNom(I, C.NetBaseSource, source.NumeroProfesseur);
  const Cardinal trouve = ChercherAvec<as::TypeFamilleGenerique>(
      I, C, A, [&](as::TypeFamilleGenerique& m) { m.NumeroProfesseur = professeur; });
  if (trouve) return C.Proxies().Service<mc::IServiceFamilleGenerique>()->Supprimer(trouve);
  return Avertissement(NonTrouve(I, u"Genre = " + Nombre(static_cast<Cardinal>(source.Genre)) + u", Libelle = " +
                                        String(source.Libelle) + u", NumeroProfesseur = " + Nombre(professeur)));
}

// Only the owner teacher's simulations are deleted.
TRef<IResultat> SupprimerSimulation(TImportBrisquetDecrit& I, TContexteImport& C, const void* A) {
  const auto& source = *static_cast<const as::TypeSimulation*>(A);
  const Cardinal professeur = ProfesseurDeMemeNom(I, C.NetBaseSource, source.NumeroProfesseur);
  Cardinal proprietaire = 0;
  core::IgnorerResultat(bp::TProfesseur::GetNumeroProfesseurProprietaire(C.NetBaseSource, proprietaire),
                        u"the lookup raises when it fails");
  if (professeur == 0 || professeur != proprietaire) return {};
  const Cardinal trouve =
      ChercherAvec<as::TypeSimulation>(I, C, A, [&](as::TypeSimulation& m) { m.NumeroProfesseur = professeur; });
  if (trouve) return C.Proxies().Service<mc::IServiceSimulation>()->Supprimer(trouve);
  return Avertissement(
      NonTrouve(I, u"Libelle = " + String(source.Libelle) + u", NumeroProfesseur = " + Nombre(professeur)));
}

TRef<IResultat> SupprimerSousMatiere(TImportBrisquetDecrit& I, TContexteImport& C, const void* A) {
  const auto& source = *static_cast<const as::TypeSousMatiere*>(A);
  Cardinal mere = 0;
  if (const auto* m = BaseSource(C.NetBaseSource).GetTable<sh::TXiMatiere>()->Lire(source.NumeroMatiereMere))
    mere = bp::TMatiere::GetArticleNumero(I.BaseDest().RangBase(), String(m->Libelle), String(m->Code));
  const Cardinal trouve =
      ChercherAvec<as::TypeSousMatiere>(I, C, A, [&](as::TypeSousMatiere& m) { m.NumeroMatiereMere = mere; });
  if (!trouve)
    return Avertissement(
        NonTrouve(I, u"Libelle = " + String(source.Libelle) + u", NumeroMatiereMere = " + Nombre(mere)));
  if (business::assessment::TSousMatiere::SuppressionArticleImpossible(trouve))
    return Avertissement(u"TSousMatiere.SuppressionArticleImpossible () = TRUE");
  return C.Proxies().Service<mc::IServiceSousMatiere>()->Supprimer(trouve);
}

const TDescriptionImport kRechercheSimulation = {.FNom = u"TImportBrisquetSimulation",
                                                 .FClasse = &typeid(as::TXiSimulation),
                                                 .FCle = {u"NumeroProfesseur", u"Libelle"},
                                                 .FEgaux = {u"NumeroProfesseur", u"Libelle"}};

// ---- the students ----

// The four ways a student is found, in order; the first that accepts wins.
const TDescriptionImport kEleveParNaissance = {.FNom = u"TImportBrisquetEleve",
                                               .FClasse = &typeid(as::TXiEleve),
                                               .FCle = {u"Nom", u"Prenom", u"InfoNaissance.Date"},
                                               .FEgaux = {u"Nom", u"Prenom", u"InfoNaissance.Date"}};
const TDescriptionImport kEleveParNumeroNational = {.FNom = u"TImportBrisquetEleve",
                                                    .FClasse = &typeid(as::TXiEleve),
                                                    .FCle = {u"NumeroNational"},
                                                    .FEgaux = {u"NumeroNational"}};
const TDescriptionImport kEleveParNumEleveGEP = {.FNom = u"TImportBrisquetEleve",
                                                 .FClasse = &typeid(as::TXiEleve),
                                                 .FCle = {u"NumEleveGEP", u"NumeroRNE"},
                                                 .FEgaux = {u"NumEleveGEP"}};
const TDescriptionImport kEleveParIdent = {
    .FNom = u"TImportBrisquetEleve", .FClasse = &typeid(as::TXiEleve), .FParIdent = true};

class TImportBrisquetEleve : public TImportBrisquetTable {
 public:
  TImportBrisquetEleve(objectdb::TXiClientServeur_& AXiDest, TComparateurBasesVLQ& AComparateurs)
      : TImportBrisquetTable(AXiDest, AComparateurs) {
    for (const TDescriptionImport* d : {&kEleveParNaissance, &kEleveParNumeroNational, &kEleveParNumEleveGEP,
                                        &kEleveParIdent})
      FRecherches.push_back({d, ResoudreDescriptionImport(*d, AXiDest, AComparateurs.BaseXiVlqDest())});
  }
  String NomImporteur() const override { return u"TImportBrisquetEleve"; }

  TRef<IResultat> ImportDepuisBrisquet(objectdb::TNetBase& ANetBaseSource, Cardinal ANumeroArticleSource,
                                       const void* AArticleSource, TTranslateurCle& ATranslateur) override {
    return SousRegleExceptions(true, [&]() -> TRef<IResultat> {
      if (!AArticleSource) throw std::invalid_argument("article source absent");
      TContexteImport contexte{*this, ANetBaseSource, ATranslateur};
      const auto& source = *static_cast<const as::TypeEleve*>(AArticleSource);
      const Cardinal partenaire = Rechercher(contexte, source);
      if (partenaire == 0) return {};
      ATranslateur.Ajouter(GetNomClasseXiDest(), ANumeroArticleSource, partenaire);
      auto& proxies = contexte.Proxies();
      if (RoutinePeutModifierAppelEleve()())
        core::IgnorerResultat(proxies.Service<mc::IServiceEleve>()->ModifierAppel(partenaire, source.Appel),
                              u"the roll-call flag follows when it can");
      if (ProprietairePeutSaisir(ANetBaseSource, ATranslateur)) CopierAttestations(proxies, partenaire, source);
      return {};
    });
  }

 private:
  struct TRecherche {
    const TDescriptionImport* Description;
    TDescriptionImportResolue Resolue;
  };

  Cardinal Rechercher(TContexteImport& AContexte, const as::TypeEleve& ASource) {
    for (const TRecherche& r : FRecherches) {
      if (r.Description == &kEleveParNumeroNational && ASource.NumeroNational.empty()) continue;
      if (r.Description == &kEleveParNumEleveGEP && ASource.NumEleveGEP == 0) continue;
      if (const Cardinal n =
              TImportBrisquetDecrit::RechercherSelon(*r.Description, r.Resolue, GetXiDest(), AContexte, &ASource))
        return n;
    }
    return 0;
  }

  // The owner teacher, through the teacher pairings, has the entry right.
  static bool ProprietairePeutSaisir(objectdb::TNetBase& ANetBaseSource, const TTranslateurCle& ATranslateur) {
    Cardinal brisquet = 0, velmare = 0;
    core::IgnorerResultat(bp::TProfesseur::GetNumeroProfesseurProprietaire(ANetBaseSource, brisquet, velmare),
                          u"the lookup raises when it fails");
    Cardinal professeur = 0;
    const String nomTable = BaseSource(ANetBaseSource).GetTable<sh::TXiProfesseur>()->ClassName();
    if (!ATranslateur.Translater(nomTable, brisquet, professeur)) return false;
    return bp::DroitSaisieAutorisationProfesseur(professeur, false, false);
  }

  // What these calls answer is not kept: an attestation that cannot be copied stays as it was.
  static void CopierAttestations(objectdb::TListeProxiesServicesInvocables& AProxies, Cardinal APartenaire,
                                 const as::TypeEleve& ASource) {
    try {
      auto eleves = AProxies.Service<mc::IServiceEleve>();
      if (ASource.ASSR1 != as::TypeEtatAttestation::ATT_NonRempli)
        core::IgnorerResultat(eleves->ModifierASSR1(APartenaire, Attestation(ASource.ASSR1)), u"problems are ignored");
      if (ASource.ASSR2 != as::TypeEtatAttestation::ATT_NonRempli)
        core::IgnorerResultat(eleves->ModifierASSR2(APartenaire, Attestation(ASource.ASSR2)), u"problems are ignored");
    } catch (const std::exception&) {
    }
  }

  static mc::TypeEtatAttestation Attestation(as::TypeEtatAttestation AEtat) {
    return services::shared::Enumere<mc::TypeEtatAttestation>(AEtat);
  }

  std::vector<TRecherche> FRecherches;
};

TSuppression SuppressionDe(const String& ANom) {
  if (ANom == u"TImportBrisquetAppreciationGenerique") return &SupprimerAppreciationGenerique;
  if (ANom == u"TImportBrisquetFamilleGenerique") return &SupprimerFamilleGenerique;
  if (ANom == u"TImportBrisquetSousMatiere") return &SupprimerSousMatiere;
  return nullptr;
}

}  // namespace

TImportateurs CreerImportateursReferencesEtStructure(TComparateurBasesVLQ& AComparateurs) {
  TBaseXiVlq& dest = AComparateurs.BaseXiVlqDest();
  TImportateurs r;
  for (const auto* liste : {&DescriptionsImportCorrespondance(), &DescriptionsImportCreation()})
    for (const TDescriptionImport& d : *liste) {
      objectdb::TXiClientServeur_* table = dest.GetTable(std::type_index(*d.FClasse));
      if (!table) continue;
      std::unique_ptr<TImportBrisquetTable> i;
      if (const TSuppression s = SuppressionDe(d.FNom))
        i = std::make_unique<TImportBrisquetDecritAvecSuppression>(d, *table, AComparateurs, s);
      else
        i = std::make_unique<TImportBrisquetDecrit>(d, *table, AComparateurs);
      r.emplace(*d.FClasse, std::move(i));
    }
  if (auto* eleves = dest.GetTable(typeid(as::TXiEleve)))
    r.emplace(typeid(as::TXiEleve), std::make_unique<TImportBrisquetEleve>(*eleves, AComparateurs));
  // The simulations' import checks the owner teacher's rights and is made
  // with the owner's data; their deletion is here.
  if (auto* simulations = dest.GetTable(typeid(as::TXiSimulation)))
    r.emplace(typeid(as::TXiSimulation), std::make_unique<TImportBrisquetDecritAvecSuppression>(
                                             kRechercheSimulation, *simulations, AComparateurs, &SupprimerSimulation,
                                             true));
  return r;
}

static const std::type_info* ClasseDe(const char16_t* ANom) {
  for (const auto* l : {&DescriptionsImportCorrespondance(), &DescriptionsImportCreation()})
    for (const auto& d : *l)
      if (String(d.FNom) == ANom) return d.FClasse;
  throw std::logic_error(platform::U8(String(u"importeur inconnu ") + ANom));
}

const std::vector<const std::type_info*>& OrdreImportReferencesEtStructure() {
  static const std::vector<const std::type_info*> o = [] {
    std::vector<const std::type_info*> r;
    for (const char16_t* nom :
         {u"TImportBrisquetPays", u"TImportBrisquetCivilite", u"TImportBrisquetAutorisationProfesseur",
          u"TImportBrisquetLV1", u"TImportBrisquetZone", u"TImportBrisquetNature", u"TImportBrisquetOrientation",
          u"TImportBrisquetSecteurDActivite", u"TImportBrisquetOption", u"TImportBrisquetObjetDossier",
          u"TImportBrisquetActeurDossier", u"TImportBrisquetEtablissementAccueil", u"TImportBrisquetExamenScolaire",
          u"TImportBrisquetMaquetteReleve", u"TImportBrisquetPeriodeNotation", u"TImportBrisquetNiveau",
          u"TImportBrisquetMetaMatiere", u"TImportBrisquetSurMatiere", u"TImportBrisquetMatiere",
          u"TImportBrisquetSousMatiere", u"TImportBrisquetMEF", u"TImportBrisquetClasse", u"TImportBrisquetGroupe",
          u"TImportBrisquetBulletin", u"TImportBrisquetSpecialite", u"TImportBrisquetFamilleGenerique",
          u"TImportBrisquetAppreciationGenerique", u"TImportBrisquetJeuCoefficient", u"TImportBrisquetCours", u"TImportBrisquetCahierDeTexte",
          u"TImportBrisquetTravailAFaire", u"TImportBrisquetRelationClasseEleve",
          u"TImportBrisquetRelationGroupeEleve", u"TImportBrisquetRelationMatiereEleve",
          u"TImportBrisquetRelationEleveJeuCoefficient", u"TImportBrisquetRelationEtablissementLV1",
          u"TImportBrisquetRelationExamenScolaireMetaMatiere", u"TImportBrisquetRelationSpecialiteOption",
          u"TImportBrisquetRelationOptionEtablissement", u"TImportBrisquetRelationOrientationEtablissement",
          u"TImportBrisquetRelationOrientationNiveau", u"TImportBrisquetRelationSpecialiteEtablissement",
          u"TImportBrisquetRelationClasseMEF", u"TImportBrisquetRelationGroupeClasse",
          u"TImportBrisquetRelationMatiereMEF", u"TImportBrisquetRelationNiveauMetaMatiere",
          u"TImportBrisquetRelationProfMetaMatiere", u"TImportBrisquetRelationCoursRessource",
          u"TImportBrisquetRelationClasseSimulation"}) {
      r.push_back(ClasseDe(nom));
      // The students come after the classes and groups, before their relations.
      if (String(nom) == u"TImportBrisquetGroupe") r.push_back(&typeid(as::TXiEleve));
    }
    return r;
  }();
  return o;
}

}  // namespace compare::import
