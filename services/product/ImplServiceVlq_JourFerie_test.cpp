#include "services/product/ImplServiceVlq_JourFerie.h"

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_JourFerie.h"
#include "model/params/ParametresQdr_Annee.h"
#include "platform/Horloge.h"
#include "services/product/LignesContrats.h"
#include "services/product/ServicesVlqEssai_test.h"

namespace services::product::essai::impl_service_vlq_jour_ferie_test {
namespace {

namespace as = model::assessment;
namespace mc = model::contracts;

core::TDateTime D(int AAnnee, int AMois, int AJour) { return platform::EncoderDate(AAnnee, AMois, AJour); }

class JourFerie : public ::testing::Test {
 protected:
  JourFerie() {
    C.Persister(C.Base->XiJourFerie(), u"JourFerie");
    C.Creer<TServiceJourFerie>();
    Service = mc::Acceder<mc::IServiceJourFerie>(C.Liste);
    C.Base->ParametresAnnee()->SetPremiereEtDerniereDate(D(2011, 9, 1), D(2012, 7, 5), true);
  }
  Cardinal Ferie(core::TDateTime ADebut, core::TDateTime AFin) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(Service->Creer(ADebut, AFin, n)));
    return n;
  }
  as::TypeJourFerie Lu(Cardinal ANumero) { return C.Base->XiJourFerie()->Get(ANumero); }
  TCoteVlq C;
  core::TRef<mc::IServiceJourFerie> Service;
};

TEST_F(JourFerie, TheYearKeepsWhatLiesInsideItAndCutsWhatCrossesItsBounds) {
  const struct {
    const char* Cas;
    core::TDateTime Debut, Fin;
    bool Garde;
    core::TDateTime DebutApres, FinApres;
  } cas[] = {
      {"wholly before", D(2011, 8, 20), D(2011, 8, 27), false, 0, 0},
      {"across the first date", D(2011, 8, 28), D(2011, 9, 3), true, D(2011, 9, 1), D(2011, 9, 3)},
      {"inside", D(2011, 11, 1), D(2011, 11, 2), true, D(2011, 11, 1), D(2011, 11, 2)},
      {"across the last date", D(2012, 7, 1), D(2012, 7, 15), true, D(2012, 7, 1), D(2012, 7, 5)},
      {"wholly after", D(2012, 7, 10), D(2012, 7, 20), false, 0, 0},
  };
  std::vector<Cardinal> numeros;
  for (const auto& c : cas) numeros.push_back(Ferie(c.Debut, c.Fin));
  EXPECT_EQ(Service->VerifierPourAnnee(), nullptr);
  for (size_t i = 0; i < std::size(cas); ++i) {
    SCOPED_TRACE(cas[i].Cas);
    ASSERT_EQ(C.Base->XiJourFerie()->Existe(numeros[i]), cas[i].Garde);
    if (!cas[i].Garde) continue;
    EXPECT_EQ(Lu(numeros[i]).DateDebut, cas[i].DebutApres);
    EXPECT_EQ(Lu(numeros[i]).DateFin, cas[i].FinApres);
  }
}

TEST_F(JourFerie, AHolidayOverTheWholeYearGetsBothBounds) {
  // Its start alone would leave it ending after the year it is kept in.
  const Cardinal n = Ferie(D(2011, 8, 25), D(2012, 7, 10));
  ASSERT_TRUE(core::essai::SansErreur(Service->VerifierPourAnnee()));
  EXPECT_EQ(Lu(n).DateDebut, D(2011, 9, 1));
  EXPECT_EQ(Lu(n).DateFin, D(2012, 7, 5));
}

TEST_F(JourFerie, TwoHolidaysBroughtOntoOneBoundAreRefusedAndNothingChanges) {
  // Both would start on the first date, which the table keeps unique; the
  // holiday wholly before the year, deleted earlier in the same pass, stays.
  const Cardinal avant = Ferie(D(2011, 8, 20), D(2011, 8, 22));
  const Cardinal b = Ferie(D(2011, 8, 25), D(2011, 9, 3));
  const Cardinal c = Ferie(D(2011, 8, 28), D(2011, 9, 5));
  bool refuse = false;
  try {
    refuse = Service->VerifierPourAnnee().Get() != nullptr;
  } catch (const std::exception&) {
    refuse = true;
  }
  EXPECT_TRUE(refuse);
  ASSERT_TRUE(C.Base->XiJourFerie()->Existe(avant));
  EXPECT_EQ(Lu(b).DateDebut, D(2011, 8, 25));
  EXPECT_EQ(Lu(c).DateDebut, D(2011, 8, 28));
  EXPECT_EQ(C.Base->XiJourFerie()->NombreArticles(), 3);
}

TEST_F(JourFerie, ALabelKeepsEightyCharactersAndTheWritesRefuseAMissingRow) {
  const Cardinal n = Ferie(D(2011, 11, 11), D(2011, 11, 11));
  const String long81(81, u'x');
  ASSERT_TRUE(core::essai::SansErreur(Service->ModifierLibelle(n, long81)));
  EXPECT_EQ(Lu(n).Libelle.VersChaine(), String(80, u'x'));
  EXPECT_EQ(Lu(n).DateDebut, D(2011, 11, 11));
  EXPECT_THROW(core::IgnorerResultat(Service->ModifierDateFin(n + 5, 1), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(Service->Supprimer(0), u"it raises"), objectdb::EExceptionArticleInexistant);
  ASSERT_TRUE(core::essai::SansErreur(Service->Supprimer(n)));
  EXPECT_FALSE(C.Base->XiJourFerie()->Existe(n));
}

TEST_F(JourFerie, AWholeRecordKeepsTheStoredIdent) {
  const Cardinal n = Ferie(D(2011, 12, 24), D(2012, 1, 2));
  const Cardinal ident = Lu(n).Ident;
  as::TypeJourFerie j;
  j.Ident = ident + 100;
  j.DateDebut = D(2011, 12, 17);
  j.DateFin = D(2012, 1, 3);
  j.Libelle = u"Noël";
  ASSERT_TRUE(core::essai::SansErreur(Service->Modifier(n, shared::ContratDe<mc::TypeJourFerie>(j))));
  EXPECT_EQ(Lu(n).Ident, ident);
  EXPECT_EQ(Lu(n).DateDebut, D(2011, 12, 17));
  EXPECT_EQ(Lu(n).Libelle.VersChaine(), u"Noël");
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_jour_ferie_test
