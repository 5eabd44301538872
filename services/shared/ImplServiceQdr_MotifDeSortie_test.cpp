// The reasons for leaving: deleting one clears it from its students through
// the student service (a fake that changes the rows as the real one would),
// all or nothing; the texts are cut to their capacities.
#include "services/shared/ImplServiceQdr_MotifDeSortie.h"

#include "core/EssaiResultat_test.h"
#include "model/shared/TableQdr_MotifDeSortie.h"
#include "services/shared/EssaiListes_test.h"

namespace services::shared::essai::impl_service_qdr_motif_de_sortie_test {
namespace {

using ::testing::ElementsAre;

class TMotifs : public TEssaiListes {
 protected:
  TMotifs() {
    Persister(Net, Base.get(), Base->XiMotifDeSortie(), u"MotifDeSortie");
    Motifs = CreerService<TServiceMotifDeSortie>(&Liste, Base.get(), &Net).Get();
  }
  TServiceMotifDeSortie* Motifs = nullptr;
};

TEST_F(TMotifs, DeletingAReasonClearsItOnItsStudentsInOneTransaction) {
  Cardinal motif = 0, autre = 0;
  ASSERT_TRUE(core::essai::SansErreur(Motifs->Creer(u"DEMENAGEMENT", motif)));
  ASSERT_TRUE(core::essai::SansErreur(Motifs->Creer(u"ORIENTATION", autre)));
  const auto partiPour = [&](Cardinal m) { return Eleve([&](as::TypeEleve& e) { e.NumeroMotifDeSortie = m; }); };
  const Cardinal a = partiPour(motif), b = partiPour(motif), c = partiPour(motif), d = partiPour(autre);
  const auto motifDe = [&](Cardinal e) { return Base->XiEleve()->Get(e).NumeroMotifDeSortie; };
  auto& eleves = Faux.Recenser<mc::IServiceEleve>();
  // As the real service: the student's reason takes the value given; the
  // student ARefus refuses after the others have changed.
  Cardinal refus = c;
  eleves.Reaction = [&](const std::string&, void* const* A) {
    const Cardinal n = *static_cast<const Cardinal*>(A[1]);
    if (n == refus) throw std::runtime_error("refused");
    auto e = Base->XiEleve()->Get(n);
    e.NumeroMotifDeSortie = *static_cast<const Cardinal*>(A[2]);
    Base->XiEleve()->ModifierCS(n, e);
  };

  EXPECT_ANY_THROW(core::IgnorerResultat(Motifs->Supprimer(motif), u"it raises"));
  EXPECT_TRUE(Base->XiMotifDeSortie()->Existe(motif));
  for (const Cardinal e : {a, b, c}) EXPECT_EQ(motifDe(e), motif) << "rolled back";
  EXPECT_FALSE(Net.EnTransaction());

  Faux.Journal.clear();
  refus = 0;
  ASSERT_TRUE(core::essai::SansErreur(Motifs->Supprimer(motif)));
  EXPECT_FALSE(Base->XiMotifDeSortie()->Existe(motif));
  for (const Cardinal e : {a, b, c}) EXPECT_EQ(motifDe(e), 0u);
  EXPECT_EQ(motifDe(d), autre);
  EXPECT_THAT(Faux.Journal, ElementsAre("Eleve.ModifierMotifDeSortie(" + N(a) + ",0)",
                                        "Eleve.ModifierMotifDeSortie(" + N(b) + ",0)",
                                        "Eleve.ModifierMotifDeSortie(" + N(c) + ",0)"));
  EXPECT_THROW(core::IgnorerResultat(Motifs->Supprimer(motif), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(Motifs->Supprimer(0), u"it raises"), objectdb::EExceptionArticleInexistant);
}

TEST_F(TMotifs, AnUnusedReasonGoesWithoutTheStudentService) {
  Cardinal m = 0;
  ASSERT_TRUE(core::essai::SansErreur(Motifs->Creer(u"SEUL", m)));
  ASSERT_TRUE(core::essai::SansErreur(Motifs->Supprimer(m)));  // no student service is listed
  EXPECT_FALSE(Base->XiMotifDeSortie()->Existe(m));
}

TEST_F(TMotifs, AReasonsTextsKeepTheirFirstCharacters) {
  Cardinal m = 0;
  ASSERT_TRUE(core::essai::SansErreur(Motifs->Creer(String(45, u'L'), m)));
  EXPECT_EQ(String(Base->XiMotifDeSortie()->Get(m).LibelleLong), String(40, u'L'));
  ASSERT_TRUE(core::essai::SansErreur(Motifs->ModifierLibelleCourt(m, u"COURT-TROP-LONG")));
  ASSERT_TRUE(core::essai::SansErreur(Motifs->ModifierCodeSconet(m, u"ABC")));
  ASSERT_TRUE(core::essai::SansErreur(Motifs->ModifierLibelleLong(m, u"FIN DE SCOLARITE")));
  const auto& ligne = Base->XiMotifDeSortie()->Get(m);
  EXPECT_EQ(String(ligne.LibelleCourt), u"COURT-TROP");
  EXPECT_EQ(String(ligne.CodeSconet), u"AB");
  EXPECT_EQ(String(ligne.LibelleLong), u"FIN DE SCOLARITE");
  EXPECT_THROW(core::IgnorerResultat(Motifs->ModifierLibelleCourt(m + 9, u"X"), u"it raises"),
               objectdb::EExceptionArticleInexistant);

  sh::TypeMotifDeSortie modele;
  modele.LibelleLong = u"MUTATION";
  modele.CodeSconet = u"12";
  Cardinal copie = 0;
  ASSERT_TRUE(core::essai::SansErreur(Motifs->CreerSurModele(Contrat<mc::TypeMotifDeSortie>(modele), copie)));
  EXPECT_EQ(String(Base->XiMotifDeSortie()->Get(copie).CodeSconet), u"12");
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_motif_de_sortie_test
