// The class results of the graphs on the demo school, in the web server's
// copy of the base: one class's services over the first trimester go into
// the class table the way the graph printable fills it, and each listed
// service is checked against the same students' averages computed apart,
// one by one, through the averages module: its counts add up to the
// students with a real average, one in the bin of each, and its mean is the
// series average of those averages.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <vector>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/TypeTableauDeNotes.h"
#include "business/assessment/VlqCalcul.h"
#include "business/people/CadreObjetsVlq.h"
#include "business/people/VlqMoyenne2.h"
#include "business/people/VlqPeriodeNotation.h"
#include "core/TableauIndex.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/queries/BaseXiVlq.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Professeur.h"
#include "print/graphs/ResultatsImpression.h"
#include "tests/route/RouteEnProcessus.h"

namespace tests::route::route_resultats_classe_test {
namespace {

namespace as = business::assessment;
namespace pe = business::people;
namespace pg = print::graphs;
using core::Cardinal;
using core::TDateTime;

constexpr as::TypeNote kUn = as::ConstruireNote(1, 0);

class RouteResultatsClasse : public TRouteEnProcessus {
 protected:
  RouteResultatsClasse() : TRouteEnProcessus("/tmp/route-resultats-classe-XXXXXX") {}
};

// Puts the period context back whatever the test stops on.
class TGardePeriode {
 public:
  TGardePeriode() : FAvant(as::TContextePeriodeNotation::Courant()) {}
  ~TGardePeriode() { as::TContextePeriodeNotation::Courant() = FAvant; }
  TGardePeriode(const TGardePeriode&) = delete;
  TGardePeriode& operator=(const TGardePeriode&) = delete;

 private:
  as::TEtatPeriodeNotation FAvant;
};

// The students of a class or a group over the window, from the membership
// rows themselves (a student with two rows in the window is one student).
template <class X>
std::set<Cardinal> Membres(X& ARelations, const core::TCardinalDynArray& ALignes, TDateTime ADebut, TDateTime AFin) {
  std::set<Cardinal> r;
  for (const Cardinal n : ALignes) {
    const auto& l = ARelations.Get(n);
    if (l.DateDebut <= AFin && l.DateFin >= ADebut) r.insert(l.NumeroEleve);
  }
  return r;
}

// The whole-grade bin of an average on a scale of N: the series' highest
// grade, when whole, in the bin below it; past the scale, the last bin.
size_t BinDe(as::TypeNote AMoyenne, as::TypeNote AHaute, size_t AN) {
  long bin = static_cast<long>(as::PartieEntiereNote(AMoyenne));
  if (as::CentiemesNote(AMoyenne) == 0 && AMoyenne == AHaute) --bin;
  return static_cast<size_t>(std::clamp<long>(bin, 0, static_cast<long>(AN) - 1));
}

TEST_F(RouteResultatsClasse, EachListedServiceCountsItsStudentsWithARealAverageAndAveragesTheirAverages) {
  auto& b = *XiWeb();
  ASSERT_EQ(pe::BaseXiVlqCouranteOuNul(), &b) << "the business objects compute on the web server's base";

  // A class with a group part among its services: its rows go in with the class's own.
  Cardinal classe = 0;
  for (const Cardinal s : b.XiService()->NumerosArticles()) {
    const auto& l = b.XiService()->Get(s);
    if (l.GetEstService() && l.NumeroClasse != 0 && l.NumeroGroupe != 0) {
      classe = l.NumeroClasse;
      break;
    }
  }
  ASSERT_NE(classe, 0u) << "the demo school has a class with a group part";
  const Cardinal t1 = b.XiPeriodeNotation()->GetPeriodeStd(model::shared::TypeGenrePeriodeNotation::pnTrimestre1);
  ASSERT_NE(t1, 0u);

  const TGardePeriode gardePeriode;
  auto& etat = as::TContextePeriodeNotation::Courant();
  etat.NumeroPeriodeNotationCourante = t1;
  etat.ChoixNotationCourant = as::TypeChoixNotation::ParPeriode;
  etat.PeriodeNotationCalculCourante = pe::PeriodeCalculCourante();
  const TDateTime debut = etat.PeriodeNotationCalculCourante.DateDebutNotation;
  const TDateTime fin = etat.PeriodeNotationCalculCourante.DateFinNotation;
  ASSERT_LT(debut, fin);

  // The class's display rows, as the printable makes them; the demo school has no optional service.
  const auto rang = [](auto* ATable, Cardinal ANumero) { return ATable->IndexCreation()->RangDuNumero(ANumero); };
  std::map<Cardinal, pg::TypeAffichageService> lignes;
  for (const Cardinal s : b.XiService()->NumerosArticles()) {
    const auto& l = b.XiService()->Get(s);
    if (!l.GetEstService() || l.NumeroClasse != classe) continue;
    ASSERT_FALSE(l.Facultatif);
    pg::TypeAffichageService a;
    a.EstInfo = true;
    a.NumeroService = s;
    const Cardinal pere = b.XiService()->GetNumeroPere(s);
    a.NumeroServicePere = pere != 0 ? pere : s;  // a root is its own parent
    a.RangMatiere = a.RangMatiereAffichage = rang(b.XiMatiere(), l.NumeroMatiere);
    a.RangClasse = rang(b.XiClasse(), classe);
    a.RangGroupe = l.NumeroGroupe ? rang(b.XiGroupe(), l.NumeroGroupe) : 0;
    a.RangProfesseur = l.NumeroProfesseur ? rang(b.XiProfesseur(), l.NumeroProfesseur) : 0;
    lignes[s] = a;
  }
  ASSERT_FALSE(lignes.empty());
  const std::set<Cardinal> eleves =
      Membres(*b.XiRelationClasseEleve(), b.XiRelationClasseEleve()->NumerosArticlesDeClasseNumero(classe), debut, fin);
  ASSERT_FALSE(eleves.empty());
  core::TypeTableauIndices selection;
  core::InitialiserTableauIndices(selection);
  for (const Cardinal e : eleves) core::AjouterIndiceTableauNonTrie(selection, e);

  std::vector<pg::TypeResultatClasse> resultats;
  {
    const pg::TGardeTablesResultats garde;
    auto& table = pg::RecreerTableResultatsClasses();
    for (const auto& ligne : lignes) pg::AjouterLigneResultatClasse(ligne.second, table, selection);
    for (const Cardinal n : table.NumerosArticles()) resultats.push_back(table.Get(n));
  }
  EXPECT_EQ(pg::ContexteResultatsImpression().TableResultatsClasses, nullptr);
  size_t listes = 0;
  for (const auto& r : resultats)
    for (const auto& ressource : r.InfosRessources)
      for (const auto& matiere : ressource.InfosMatieres) listes += matiere.InfosServicesClasses.size();
  ASSERT_GT(listes, 0u) << "at least one service of the class is listed";

  // Each student's average in a service of the class, computed alone.
  const auto moyenneSeule = [&](Cardinal AEleve, Cardinal AService) {
    b.XiEleve()->AccederParNumero(AEleve);
    return pe::CalculerMoyennesEleveDuService(AService, 0, classe, true, true).Nette;
  };
  const size_t bareme = as::TCalculMoyenne::GetMaxValNote();
  ASSERT_GT(bareme, 0u);
  std::set<Cardinal> vus;
  for (const auto& r : resultats)
    for (const auto& ressource : r.InfosRessources)
      for (const auto& matiere : ressource.InfosMatieres)
        for (const auto& service : matiere.InfosServicesClasses) {
          SCOPED_TRACE(::testing::Message() << "service " << service.NumeroService);
          ASSERT_TRUE(lignes.count(service.NumeroService));
          EXPECT_TRUE(vus.insert(service.NumeroService).second) << "listed once";
          const auto& l = b.XiService()->Get(service.NumeroService);
          // Its students: the class's, or the group's who are in the class, over the trimester.
          std::set<Cardinal> siens = eleves;
          if (l.NumeroGroupe != 0) {
            const std::set<Cardinal> groupe = Membres(
                *b.XiRelationGroupeEleve(), b.XiRelationGroupeEleve()->NumerosArticlesDeGroupeNumero(l.NumeroGroupe),
                debut, fin);
            siens.clear();
            for (const Cardinal e : groupe)
              if (eleves.count(e)) siens.insert(e);
          }
          std::map<Cardinal, as::TypeNote> moyennes;
          as::TypeTableauDeNotes serie;
          as::InitialiserTableauDeNotes(serie);
          double somme = 0;
          for (const Cardinal e : siens) {
            const as::TypeNote m = moyenneSeule(e, service.NumeroService);
            if (!pg::EstNoteResultat(m)) continue;
            moyennes[e] = m;
            somme += as::NoteEnReel(m);
            as::AjouterNote(m, kUn, false, false, false, as::TCalculMoyenne::GetBaremeNotation(), false, serie);
          }
          const auto& infos = service.InfosMoyenne;
          ASSERT_FALSE(moyennes.empty()) << "a listed service has students with a real average";
          ASSERT_EQ(infos.PtrMoyennesClassees.size(), bareme);
          EXPECT_EQ(std::accumulate(infos.PtrMoyennesClassees.begin(), infos.PtrMoyennesClassees.end(), size_t{0}),
                    moyennes.size());
          as::TypeNote haute = 0;
          for (const auto& em : moyennes) haute = std::max(haute, em.second);
          std::vector<core::Word> attendus(bareme, 0);
          for (const auto& em : moyennes) ++attendus[BinDe(em.second, haute, bareme)];
          EXPECT_EQ(infos.PtrMoyennesClassees, attendus);
          EXPECT_EQ(infos.MoyenneService,
                    as::CalculerMoyenne(serie, false, kUn, kUn, as::TypeArrondi::PasDArrondi));
          EXPECT_NEAR(as::NoteEnReel(infos.MoyenneService), somme / static_cast<double>(moyennes.size()), 0.01);
          // The selected students are the service's, each with his average computed alone.
          std::set<Cardinal> choisis;
          for (const auto& e : service.InfosEleves) {
            choisis.insert(e.NumeroEleve);
            EXPECT_EQ(e.MoyenneEleve, moyenneSeule(e.NumeroEleve, service.NumeroService))
                << "student " << e.NumeroEleve;
          }
          for (const auto& em : moyennes) EXPECT_TRUE(choisis.count(em.first)) << "student " << em.first;
        }
  EXPECT_EQ(vus.size(), listes);
}

}  // namespace
}  // namespace tests::route::route_resultats_classe_test
