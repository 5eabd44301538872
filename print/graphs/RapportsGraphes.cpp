#include "print/graphs/RapportsGraphes.h"

#include <algorithm>

#include "business/assessment/VlqProfesseurCourant.h"
#include "business/people/CadreObjetsVlq.h"
#include "business/people/VlqClasse.h"
#include "business/people/VlqEleve.h"
#include "business/people/VlqPeriodeNotationService.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "print/engine/CiblesRapport.h"
#include "print/graphs/ImprimableGrapheAraignee.h"
#include "print/graphs/ImprimableGrapheHistogramme.h"
#include "print/graphs/InfosImpression.h"

namespace print::graphs {

namespace {

namespace pe = business::people;
using business::assessment::TypeChoixNotation;
using model::queries::TBaseXiVlq;

// The first class the student belongs to, by the order of the relations.
Cardinal ClasseDeLEleve(TBaseXiVlq& B, Cardinal AEleve) {
  auto* relations = B.XiRelationClasseEleve();
  for (Cardinal n = 1; relations && n <= relations->NombreArticles(); ++n)
    if (const auto* r = relations->Lire(n); r && r->NumeroEleve == AEleve) return r->NumeroClasse;
  return 0;
}

// The first period of the class's rhythm (trimester or semester), 0 when it has none.
Cardinal PremierePeriode(TBaseXiVlq& B, Cardinal AClasse) {
  const auto* c = B.XiClasse()->Lire(AClasse);
  if (!c) return 0;
  const std::vector<Cardinal> p = pe::PeriodesStandardDuGenre(c->GenreNotation, true);
  return p.empty() ? 0 : p.front();
}

std::unique_ptr<TCibleRapport> Cible(TRapport& ARapport, TypeCibleRapport AType) {
  if (AType == TypeCibleRapport::impCiblePDF) return std::make_unique<TCibleRapportPDF>(ARapport);
  return std::make_unique<TCibleRapportImprimante>(ARapport);
}

// The report on its target, one source holding the target of the graph.
template <class TImprimableGraphe>
TImprimableGraphe& Preparer(TRapportGraphe& R, TypeCibleRapport AType, Cardinal AEleve, Cardinal AClasse,
                            Cardinal APeriode, const String& AJob) {
  R.Rapport = std::make_unique<TRapportJq>();
  R.Cible = Cible(*R.Rapport, AType);
  R.Rapport->SetCibleRapport(R.Cible.get(), AType);
  auto& imprimable = R.Rapport->Creer<TImprimableGraphe>(std::make_unique<TSourcesGraphes>());
  R.Rapport->ViderSourcesImprimable();
  auto source = std::make_unique<TSourceImprimableEleveClasse>();
  TypeInfosImpression infos;
  InitialiserInfosImpression(infos, AEleve, AClasse, TypeChoixNotation::NotationParDefaut, APeriode, 0, 0);
  source->ListeInfosEleveClasse().Ajouter(infos);
  R.Rapport->AjouterSourceImprimable(std::move(source));
  R.Rapport->Options().FNomDuJob = AJob;
  TOptionsGrapheResultat& og = imprimable.OptionsGrapheResultat();
  og.FAvecTitre = og.FEstTitreNominatif = og.FAvecLignePiedMatiere = true;
  og.FTitre = u"R\u00E9sultats";
  // The printing is the school's, not one teacher's.
  business::assessment::ContexteProfesseurCourant().GrapheSansProfesseur = false;
  return imprimable;
}

}  // namespace

TRapportGraphe CreerRapportGrapheClasse(Cardinal ANumeroClasse, TypeCibleRapport ACible) {
  TRapportGraphe r;
  TBaseXiVlq* b = pe::BaseXiVlqCouranteOuNul();
  if (!b || !b->XiClasse()->Lire(ANumeroClasse)) return r;
  auto& h = Preparer<TImprimableGrapheHistogramme>(r, ACible, 0, ANumeroClasse, PremierePeriode(*b, ANumeroClasse),
                                                   u"Graphe " + pe::StrClasseNumero(ANumeroClasse));
  TOptionsGrapheResultat& og = h.OptionsGrapheResultat();
  og.FGrapheImp = TypeImpGrapheResultat::impHistogrammeMoyennes;
  og.FGenreDonneesImp = TypeImpGrapheGenreDonnees::grapheClasse;
  auto& o = h.OptionsHisto();
  o.FLargeurDynamique = o.FAvecValeurBarre = o.FAvecLibelleBarre = true;
  return r;
}

TRapportGraphe CreerRapportRadarEleve(Cardinal ANumeroEleve, TypeCibleRapport ACible) {
  TRapportGraphe r;
  TBaseXiVlq* b = pe::BaseXiVlqCouranteOuNul();
  if (!b || !b->XiEleve()->Lire(ANumeroEleve)) return r;
  const Cardinal classe = ClasseDeLEleve(*b, ANumeroEleve);
  auto& a = Preparer<TImprimableGrapheAraignee>(
      r, ACible, ANumeroEleve, classe, PremierePeriode(*b, classe),
      u"Radar " + pe::StrNomEtPrenomEleveSelonMode(ANumeroEleve, model::queries::TypeModeNomEtPrenom::MNP_Nom_Prenom));
  TOptionsGrapheResultat& og = a.OptionsGrapheResultat();
  og.FGrapheImp = TypeImpGrapheResultat::impAraignee;
  og.FGenreDonneesImp = TypeImpGrapheGenreDonnees::grapheEleve;
  auto& o = a.OptionsAraignee();
  o.FEstGrapheComparaison = false;
  o.FAvecMoyClasse = o.FAvecMoyGeneraleEleve = o.FAvecMoyGeneraleClasse = true;
  return r;
}

std::vector<TChoixGraphe> ClassesAImprimer() {
  std::vector<TChoixGraphe> r;
  TBaseXiVlq* b = pe::BaseXiVlqCouranteOuNul();
  if (!b) return r;
  // A class without a name cannot be told apart in the list: left out.
  for (Cardinal n = 1; n <= b->XiClasse()->NombreArticles(); ++n)
    if (b->XiClasse()->Lire(n))
      if (String nom = pe::StrClasseNumero(n); !nom.empty()) r.push_back({n, std::move(nom)});
  std::stable_sort(r.begin(), r.end(),
                   [](const TChoixGraphe& A, const TChoixGraphe& B) { return A.Libelle < B.Libelle; });
  return r;
}

std::vector<TChoixGraphe> ElevesAImprimer() {
  std::vector<TChoixGraphe> r;
  TBaseXiVlq* b = pe::BaseXiVlqCouranteOuNul();
  if (!b) return r;
  for (Cardinal n = 1; n <= b->XiEleve()->NombreArticles(); ++n) {
    if (!b->XiEleve()->Lire(n)) continue;
    const Cardinal classe = ClasseDeLEleve(*b, n);
    String libelle = pe::StrNomEtPrenomEleveSelonMode(n, model::queries::TypeModeNomEtPrenom::MNP_Nom_Prenom);
    if (classe != 0) libelle += u" (" + pe::StrClasseNumero(classe) + u")";
    r.push_back({n, libelle});
  }
  std::stable_sort(r.begin(), r.end(),
                   [](const TChoixGraphe& A, const TChoixGraphe& B) { return A.Libelle < B.Libelle; });
  return r;
}

}  // namespace print::graphs
