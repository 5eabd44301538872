// The comparers of school life, homework, publication and relation tables
// through the product registry, between two copies of the demo school, one
// of them altered test by test.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "compare/comparers/ComparateurBasesVlq.h"
#include "compare/comparers/ComparateursVlq.h"
#include "compare/comparers/RegistreEssai_test.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationMetaMatiereEleve.h"
#include "model/schoollife/TableVlq_AbsenceRepas.h"
#include "model/schoollife/TableVlq_Communication.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementPublic.h"
#include "model/schoollife/TableVlq_RelationDocumentJointTAF.h"
#include "model/shared/TableQdr_InternetEvenement.h"
#include "model/shared/TableQdr_LettreEnvoyee.h"
#include "model/shared/TableQdr_Responsable.h"
#include "platform/Texte.h"
#include "tests/comparaison/Alterations_test.h"
#include "tests/comparaison/BasesDemoJumelles.h"

namespace tests::comparaison::comparateurs_vie_scolaire_demo_test {

namespace as = model::assessment;
namespace sh = model::shared;
namespace sl = model::schoollife;
using compare::IComparateurTable;
using compare::essai::Arbre;
using compare::essai::Partenaire;
using core::IErreur;
using core::String;
using core::TRef;

String Dec(Cardinal AValeur) { return platform::U16(std::to_string(AValeur)); }

class ComparateursVieScolaireDemo : public ::testing::Test {
 protected:
  ComparateursVieScolaireDemo() { Bases.RecenserDest(); }
  TRef<IComparateurTable> De(const std::type_info& AClasse) {
    TRef<IComparateurTable> c;
    EXPECT_TRUE(Registre->GetComparateurTable(AClasse, c)) << AClasse.name();
    return c;
  }
  template <class X>
  Cardinal IdentSrc(Cardinal ANumero) const {
    return Src.GetTable<X>()->NumeroEnIdent(ANumero);
  }
  template <class X>
  Cardinal IdentDest(Cardinal ANumero) const {
    return Dest.GetTable<X>()->NumeroEnIdent(ANumero);
  }
  TBasesDemoJumelles& Bases = TBasesDemoJumelles::Instance();
  model::queries::TBaseXiVlq& Src = Bases.Src();
  model::queries::TBaseXiVlq& Dest = Bases.Dest();
  std::unique_ptr<compare::TComparateurBasesVLQ> Registre =
      compare::TComparateurBasesVLQ::CreateAvecAnciensComparateurs(Src, Dest);
};

// The rows of a table that are never found by design.
using TJamais = std::function<bool(model::queries::TBaseXiVlq& ABase, Cardinal ANumero)>;

const std::map<std::type_index, TJamais>& JamaisTrouves() {
  using G = sh::TypeGenreIndividuMessage;
  static const std::map<std::type_index, TJamais> m = {
      // No comparer for council presidents, company heads, internship masters.
      {typeid(sh::TXiLettreEnvoyeeQDR),
       [](model::queries::TBaseXiVlq& B, Cardinal n) {
         const G g = sh::TXiLettreEnvoyeeQDR::GenreDestinataire(*B.XiLettreEnvoyee()->Lire(n));
         return g == G::GIM_PresidentConseil || g == G::GIM_RespEntreprise || g == G::GIM_MaitreDeStage;
       }},
      // The news table has no comparer.
      {typeid(sl::TXiInternetRelationActualitePublic), [](model::queries::TBaseXiVlq&, Cardinal) { return true; }},
      {typeid(sl::TXiInternetRelationEvenementPublic),
       [](model::queries::TBaseXiVlq& B, Cardinal n) {
         return B.GetTable<sl::TXiInternetRelationEvenementPublic>()->Lire(n)->GenrePublic ==
                sh::TypeGenreInternetPublic::InternetPublic_MaitreDeStage;
       }},
      // A contact without a letter, and a file element of such a contact.
      {typeid(sl::TXiCommunication),
       [](model::queries::TBaseXiVlq& B, Cardinal n) {
         return B.GetTable<sl::TXiCommunication>()->Lire(n)->NumeroLettreEnvoyee == 0;
       }},
      {typeid(sl::TXiElementDossier),
       [](model::queries::TBaseXiVlq& B, Cardinal n) {
         const sl::TypeElementDossier& e = *B.GetTable<sl::TXiElementDossier>()->Lire(n);
         return e.GenreElement == sl::TypeGenreElementDossier::GE_Communication &&
                B.GetTable<sl::TXiCommunication>()->Lire(e.NumeroElement)->NumeroLettreEnvoyee == 0;
       }},
      // Every reference refused when 0.
      {typeid(sl::TXiRelationDocumentJointTAF),
       [](model::queries::TBaseXiVlq& B, Cardinal n) {
         return B.GetTable<sl::TXiRelationDocumentJointTAF>()->Lire(n)->NumeroTravailAFaire == 0;
       }},
      {typeid(as::TXiRelationMetaMatiereEleve),
       [](model::queries::TBaseXiVlq& B, Cardinal n) {
         return B.GetTable<as::TXiRelationMetaMatiereEleve>()->Lire(n)->NumeroMatiere == 0;
       }},
  };
  return m;
}

// Every row finds its copy and compares equal, but those never found by design.
TEST_F(ComparateursVieScolaireDemo, EveryRowFindsItsCopyButThoseNeverFoundByDesign) {
  size_t tablesRemplies = 0, jamaisVus = 0;
  for (const auto* liste : {&compare::DescriptionsVlqVieScolaire(), &compare::DescriptionsVlqRelations()})
    for (const compare::TDescriptionComparateurVlq& d : *liste) {
      const std::type_info& classe = *d.FClasse;
      if (classe == typeid(as::TXiRelationDevoirService)) continue;  // through the assignments, below
      const TRef<IComparateurTable> c = De(classe);
      const auto jamais = JamaisTrouves().find(classe);
      Cardinal lignes = 0, memeIdent = 0;
      for (const Cardinal n : Src.GetTable(classe)->NumerosArticles()) {
        Cardinal dest = 0;
        const bool trouve = c->RechercheDepuisNumero(n, dest, false);
        if (jamais != JamaisTrouves().end() && jamais->second(Src, n)) {
          EXPECT_FALSE(trouve) << platform::U8(d.FNom) << " " << n;
          ++jamaisVus;
          continue;
        }
        ++lignes;
        if (!trouve) continue;
        const bool meme = Src.GetTable(classe)->NumeroEnIdent(n) == Dest.GetTable(classe)->NumeroEnIdent(dest);
        memeIdent += meme;
        if (d.FChamps.empty() || !meme) continue;
        TRef<IErreur> e;
        c->Comparer(n, dest, e);
        EXPECT_FALSE(e) << platform::U8(Arbre(e));
      }
      if (lignes > 0) ++tablesRemplies;
      EXPECT_EQ(memeIdent, lignes) << platform::U8(d.FNom);
    }
  EXPECT_GE(tablesRemplies, 15u) << "the demo school fills many of these tables";
  EXPECT_GT(jamaisVus, 0u);
}

// The assignments are found by their creation date-time alone, which the demo
// school gives to several at once: an assignment's service row finds its copy
// exactly when the assignment does.
TEST_F(ComparateursVieScolaireDemo, AnAssignmentsServiceRowFollowsItsAssignment) {
  const TRef<IComparateurTable> devoirs = De(typeid(as::TXiDevoir));
  const TRef<IComparateurTable> c = De(typeid(as::TXiRelationDevoirService));
  auto& table = *Src.GetTable<as::TXiRelationDevoirService>();
  Cardinal siens = 0;
  for (const Cardinal n : table.NumerosArticles()) {
    const bool devoirTrouve = Partenaire(devoirs, table.Lire(n)->NumeroDevoir) == table.Lire(n)->NumeroDevoir;
    const Cardinal d = Partenaire(c, n);
    EXPECT_EQ(d == n, devoirTrouve) << n;
    if (d != n) continue;
    ++siens;
    TRef<IErreur> e;
    c->Comparer(n, d, e);
    EXPECT_FALSE(e) << platform::U8(Arbre(e));
  }
  EXPECT_GT(siens, 0u);
}

TEST_F(ComparateursVieScolaireDemo, AMealAbsenceWhoseLunchSetDiffers) {
  using E = sh::TypeEtatAbsenceRepas;
  using model::params::TypeGenreRepasEleve;
  ASSERT_GT(Src.XiAbsenceRepas()->NombreArticles(), 0u);
  const Cardinal n = Src.XiAbsenceRepas()->NumerosArticles()[0];
  const TRef<IComparateurTable> c = De(typeid(sl::TXiAbsenceRepas));
  const Cardinal d = Partenaire(c, n);
  ASSERT_EQ(d, n);
  TAlteration<sl::TXiAbsenceRepas> source(*Src.XiAbsenceRepas(), n, [](sl::TypeAbsenceRepas& a) {
    a.GenreAbsenceRepas[TypeGenreRepasEleve::RepasMidi] = {};
  });
  TAlteration<sl::TXiAbsenceRepas> destination(*Dest.XiAbsenceRepas(), d, [](sl::TypeAbsenceRepas& a) {
    a.GenreAbsenceRepas[TypeGenreRepasEleve::RepasMidi] = {E::EAR_Prevue};
  });
  TRef<IErreur> e;
  c->Comparer(n, d, e);
  const String ident = Dec(IdentSrc<sl::TXiAbsenceRepas>(n));
  EXPECT_EQ(Arbre(e), u"Différence repérée entre l'article d'Ident = " + ident + u" est l'article d'Ident = " + ident +
                          u"\n  Article1.GenreAbsenceRepas [RepasMidi] = [] et "
                          u"Article2.GenreAbsenceRepas [RepasMidi] = [ EAR_Prevue ]\n");
}

TEST_F(ComparateursVieScolaireDemo, AClassMembershipIsFoundByItsEndDateAndReportsItsStart) {
  ASSERT_GT(Src.XiRelationClasseEleve()->NombreArticles(), 0u);
  const Cardinal n = Src.XiRelationClasseEleve()->NumerosArticles()[0];
  const TRef<IComparateurTable> c = De(typeid(as::TXiRelationClasseEleve));
  ASSERT_EQ(Partenaire(c, n), n);
  const as::TypeRelationClasseEleve r = Src.XiRelationClasseEleve()->Get(n);
  {
    TAlteration<as::TXiRelationClasseEleve> debut(*Dest.XiRelationClasseEleve(), n,
                                                  [](as::TypeRelationClasseEleve& x) { x.DateDebut -= 1; });
    ASSERT_EQ(Partenaire(c, n), n);
    TRef<IErreur> e;
    c->Comparer(n, n, e);
    ASSERT_TRUE(e);
    ASSERT_EQ(e->NombreFils(), 1) << platform::U8(Arbre(e));
    EXPECT_EQ(e->Fils()[0]->GetMessage().rfind(u"Article1.DateDebut = ", 0), 0u);
  }
  TAlteration<as::TXiRelationClasseEleve> fin(*Dest.XiRelationClasseEleve(), n,
                                              [&](as::TypeRelationClasseEleve& x) { x.DateFin = r.DateFin + 1; });
  EXPECT_NE(Partenaire(c, n), n);
}

// The demo school has no event readers: one is added to each copy, its public a guardian.
TEST_F(ComparateursVieScolaireDemo, AnEventReaderWhosePublicIsAGuardian) {
  using G = sh::TypeGenreInternetPublic;
  const TRef<IComparateurTable> responsables = De(typeid(sh::TXiResponsable));
  ASSERT_GE(Src.XiResponsable()->NombreArticles(), 2u);
  const Cardinal parent = Src.XiResponsable()->NumerosArticles()[0];
  const Cardinal autreParent = Src.XiResponsable()->NumerosArticles()[1];
  ASSERT_EQ(Partenaire(responsables, parent), parent);
  auto evenement = [](sh::TypeInternetEvenement& e) {
    e.Titre = u"Réunion des parents";
    e.DateDeDebut = 46400;
    e.DateDeFin = 46400;
  };
  TLigneAjoutee<sh::TXiInternetEvenement> ev(*Src.XiInternetEvenement(), evenement);
  TLigneAjoutee<sh::TXiInternetEvenement> evDest(*Dest.XiInternetEvenement(), evenement);
  auto lecteur = [](Cardinal AEvenement, Cardinal AParent) {
    return [=](sl::TypeInternetRelationEvenementPublic& r) {
      r.NumeroInternetEvenement = AEvenement;
      r.GenrePublic = G::InternetPublic_Parent;
      r.NumeroPublic = AParent;
    };
  };
  auto& table = *Src.GetTable<sl::TXiInternetRelationEvenementPublic>();
  auto& tableDest = *Dest.GetTable<sl::TXiInternetRelationEvenementPublic>();
  TLigneAjoutee<sl::TXiInternetRelationEvenementPublic> src(table, lecteur(ev.Numero(), parent));
  TLigneAjoutee<sl::TXiInternetRelationEvenementPublic> dest(tableDest, lecteur(evDest.Numero(), parent));
  TLigneAjoutee<sl::TXiInternetRelationEvenementPublic> autre(tableDest, lecteur(evDest.Numero(), autreParent));
  const TRef<IComparateurTable> c = De(typeid(sl::TXiInternetRelationEvenementPublic));
  EXPECT_EQ(Partenaire(c, src.Numero()), dest.Numero());
  TRef<IErreur> e;
  c->Comparer(src.Numero(), dest.Numero(), e);
  EXPECT_FALSE(e) << platform::U8(Arbre(e));
  c->Comparer(src.Numero(), autre.Numero(), e);
  EXPECT_EQ(Arbre(e), u"InternetRelationsEvenementPublic différentes d'ident " +
                          Dec(table.NumeroEnIdent(src.Numero())) + u" :\n  IdentPublic : " +
                          Dec(IdentSrc<sh::TXiResponsable>(parent)) + u" <> " +
                          Dec(IdentDest<sh::TXiResponsable>(autreParent)) + u"\n");
}

}  // namespace tests::comparaison::comparateurs_vie_scolaire_demo_test
