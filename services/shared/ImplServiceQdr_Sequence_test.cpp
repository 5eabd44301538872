// Sequences, sequence grids, forecast structures and the two link services
// (medical information of a file, national subjects of a subject), through
// their services over one base.
#include "services/shared/ImplServiceQdr_Sequence.h"

#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "model/shared/TableQdr_DossierMedical.h"
#include "model/shared/TableQdr_InfoMedicale.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MatiereGEP.h"
#include "model/shared/TableQdr_RelationDossierInfoMedical.h"
#include "model/shared/TableQdr_RelationMatiereMatiereGEP.h"
#include "model/shared/TableQdr_Sequence.h"
#include "model/shared/TableQdr_SequenceGrille.h"
#include "model/shared/TableQdr_StructureClassePrev.h"
#include "model/shared/Type_DestinationLibelle.h"
#include "services/shared/EssaiPersonnes_test.h"
#include "services/shared/ServicesSMSEssai_test.h"
#include "services/shared/ImplServiceQdr_RelationDossierInfoMedical.h"
#include "services/shared/ImplServiceQdr_RelationMatiereMatiereGEP.h"
#include "services/shared/ImplServiceQdr_SequenceGrille.h"
#include "services/shared/ImplServiceQdr_StructureClassePrev.h"

namespace services::shared::essai::impl_service_qdr_sequence_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using model::shared::TypeDestinationLibelle;
using model::shared::TypeGenreDureePrev;
using OOT = objectdb::TypeOptionOperationTableau;

class TEssaiGrilles : public TEssaiPersonnes {
 protected:
  TEssaiGrilles() {
    Persister(Net, Base.get(), Base->XiSequence(), u"Sequence");
    Persister(Net, Base.get(), Base->XiSequenceGrille(), u"SequenceGrille");
    Persister(Net, Base.get(), Base->XiStructureClassePrev(), u"StructureClassePrev");
    Persister(Net, Base.get(), Base->XiDossierMedical(), u"DossierMedical");
    Persister(Net, Base.get(), Base->XiInfoMedicale(), u"InfoMedicale");
    Persister(Net, Base.get(), Base->XiRelationDossierInfoMedical(), u"RelationDossierInfoMedical");
    Persister(Net, Base.get(), Base->XiMatiere(), u"Matiere");
    Persister(Net, Base.get(), Base->XiMatiereGEP(), u"MatiereGEP");
    Persister(Net, Base.get(), Base->XiRelationMatiereMatiereGEP(), u"RelationMatiereMatiereGEP");
    Sequences = CreerService<TServiceSequence>(&Liste, Base.get(), &Net).Get();
    Grilles = CreerService<TServiceSequenceGrille>(&Liste, Base.get(), &Net).Get();
    Structures = CreerService<TServiceStructureClassePrev>(&Liste, Base.get(), &Net).Get();
    Medical = CreerService<TServiceRelationDossierInfoMedical>(&Liste, Base.get(), &Net).Get();
    GEP = CreerService<TServiceRelationMatiereMatiereGEP>(&Liste, Base.get(), &Net).Get();
  }

  TServiceSequence* Sequences = nullptr;
  TServiceSequenceGrille* Grilles = nullptr;
  TServiceStructureClassePrev* Structures = nullptr;
  TServiceRelationDossierInfoMedical* Medical = nullptr;
  TServiceRelationMatiereMatiereGEP* GEP = nullptr;
};

TEST_F(TEssaiGrilles, SequencesAndGridsKeepTheirShortFields) {
  Cardinal s = 0, g = 0, h = 0;
  EXPECT_FALSE(Sequences->Creer(u"M12", 3, 2, s));
  const auto& seq = Base->XiSequence()->Get(s);
  EXPECT_EQ(String(seq.CodeSequence), u"M1");
  EXPECT_EQ(seq.PlaceDebut, 3u);
  EXPECT_EQ(seq.DureeSequence, 2u);
  sh::TypeSequence modele;
  modele.Ident = 999;
  modele.CodeSequence = u"S2";
  modele.PlaceDebut = 7;
  EXPECT_FALSE(Sequences->Modifier(s, Contrat<mc::TypeSequence>(modele)));
  EXPECT_EQ(String(Base->XiSequence()->Get(s).CodeSequence), u"S2");
  EXPECT_NE(Base->XiSequence()->Get(s).Ident, 999u) << "the stored Ident is kept";
  EXPECT_ANY_THROW(core::IgnorerResultat(Sequences->Supprimer(0), u"it raises"));
  EXPECT_FALSE(Sequences->Supprimer(s));
  EXPECT_FALSE(Base->XiSequence()->Existe(s));

  EXPECT_FALSE(Grilles->Creer(u"GRILLE", true, false, g));
  EXPECT_FALSE(Grilles->Creer(u"AUT", false, true, h));
  const auto& grille = Base->XiSequenceGrille()->Get(g);
  EXPECT_EQ(String(grille.Nom), u"GRI");
  EXPECT_TRUE(grille.AffichageSequence[TypeDestinationLibelle::PourEcran]);
  EXPECT_FALSE(grille.AffichageSequence[TypeDestinationLibelle::PourImpression]);
  EXPECT_TRUE(Base->XiSequenceGrille()->Get(h).AffichageSequence[TypeDestinationLibelle::PourImpression]);
  EXPECT_THAT(Echecs(Grilles->SupprimerTableau({g, 999, h}, OOT::OOT_ContinuerSiErreur)), ElementsAre(999u));
  EXPECT_EQ(Base->XiSequenceGrille()->NombreArticles(), 0u);
}

TEST_F(TEssaiGrilles, ASplitForecastStructureAlwaysHasTwo) {
  Cardinal francais = 0, maths = 0;
  ASSERT_TRUE(core::essai::SansErreur(Disciplines->Creer(u"FRA", u"Français", francais)));
  ASSERT_TRUE(core::essai::SansErreur(Disciplines->Creer(u"MAT", u"Maths", maths)));
  const struct {
    TypeGenreDureePrev genre;
    Cardinal demande;
    Cardinal stocke;
  } cas[] = {{TypeGenreDureePrev::gdpDedoublee, 5, 2},
             {TypeGenreDureePrev::gdpDedoublee, 0, 2},
             {TypeGenreDureePrev::gdpClasse, 5, 5},
             {TypeGenreDureePrev::gdpReduite, 1, 1}};
  for (const auto& c : cas) {
    Cardinal n = 0;
    Structures->Creer(francais, Enumere<mc::TypeGenreDureePrev>(c.genre), c.demande, n);
    EXPECT_EQ(Base->XiStructureClassePrev()->Get(n).NombreStructures, c.stocke) << c.demande;
    EXPECT_EQ(Base->XiStructureClassePrev()->Get(n).GenreDuree, c.genre);
  }
  const Cardinal premier = Base->XiStructureClassePrev()->NumerosArticles().front();
  Structures->ModifierNombreStructures(premier, 7);
  EXPECT_EQ(Base->XiStructureClassePrev()->Get(premier).NombreStructures, 7u) << "no rule once created";
  Structures->ModifierEffectif(premier, -3);
  EXPECT_EQ(Base->XiStructureClassePrev()->Get(premier).Effectif, -3);
  EXPECT_THAT(Echecs(Structures->ModifierDisciplineTableau({premier, 999}, maths, OOT::OOT_ContinuerSiErreur)),
              ElementsAre(999u));
  EXPECT_EQ(Base->XiStructureClassePrev()->Get(premier).NumeroDiscipline, maths);
  Structures->Supprimer(premier);
  EXPECT_FALSE(Base->XiStructureClassePrev()->Existe(premier));
  EXPECT_ANY_THROW(Structures->Supprimer(0));
  // Client kind 2 only: the web server never gets it.
  EXPECT_EQ(Liste.GetProxy(mc::IServiceStructureClassePrev::IID)->GetVisibilite(), 2u);
  for (const auto& p : Liste.TableauProxies(8))
    EXPECT_NE(p->GetService(), mc::IServiceStructureClassePrev::IID);
}

TEST_F(TEssaiGrilles, ADereferencedNationalSubjectLinkKeepsItsCodes) {
  const Cardinal m = Ligne(Base->XiMatiere(), [](sh::TypeMatiere& x) { x.Code = u"MATHS"; });
  const Cardinal m2 = Ligne(Base->XiMatiere(), [](sh::TypeMatiere& x) { x.Code = u"LETTRES"; });
  const Cardinal g = Ligne(Base->XiMatiereGEP(), [](sh::TypeMatiereGEP& x) { x.Code = u"061300"; });
  Cardinal l = 0, autre = 0;
  GEP->Creer(m, g, u"0613001", u"MATRICULE", l);
  GEP->Creer(m2, 0, u"X", u"Y", autre);
  const auto& lien = Base->XiRelationMatiereMatiereGEP()->Get(l);
  EXPECT_EQ(String(lien.CodeMatiereGEP), u"061300");
  EXPECT_EQ(String(lien.MatriculeMatiereGEP), u"MATRIC");
  GEP->DeferencerGEP(l);
  const auto& apres = Base->XiRelationMatiereMatiereGEP()->Get(l);
  EXPECT_EQ(apres.NumeroMatiereGEP, 0u);
  EXPECT_EQ(apres.NumeroMatiere, m);
  EXPECT_EQ(String(apres.CodeMatiereGEP), u"061300");
  EXPECT_EQ(String(apres.MatriculeMatiereGEP), u"MATRIC");
  EXPECT_THAT(Echecs(GEP->DeferencerGEPTableau({autre, 999}, OOT::OOT_ContinuerSiErreur)), ElementsAre(999u));
  EXPECT_THAT(Echecs(GEP->SupprimerTableau({l, 999, autre}, OOT::OOT_ContinuerSiErreur)), ElementsAre(999u));
  EXPECT_EQ(Base->XiRelationMatiereMatiereGEP()->NombreArticles(), 0u);
}

TEST_F(TEssaiGrilles, MedicalLinksGoOnPastAMissingInformation) {
  const Cardinal dossier = Ligne(Base->XiDossierMedical(), [](sh::TypeDossierMedical& d) { d.NomMedecin = u"DR"; });
  const auto info = [&](const String& ALibelle) {
    return Ligne(Base->XiInfoMedicale(), [&](sh::TypeInfoMedicale& i) { i.Libelle = ALibelle; });
  };
  const Cardinal a = info(u"Asthme"), b = info(u"Pollen");
  const auto r = Medical->CreerTableau(dossier, {a, 999, b}, OOT::OOT_ContinuerSiErreur);
  EXPECT_THAT(Echecs(r), ElementsAre(999u));
  std::vector<Cardinal> liees;
  for (const Cardinal n : Base->XiRelationDossierInfoMedical()->NumerosArticles()) {
    EXPECT_EQ(Base->XiRelationDossierInfoMedical()->Get(n).NumeroDossierMedical, dossier);
    liees.push_back(Base->XiRelationDossierInfoMedical()->Get(n).NumeroInfoMedicale);
  }
  EXPECT_THAT(liees, ElementsAre(a, b));
  EXPECT_ANY_THROW(core::IgnorerResultat(Medical->CreerTableau(999, {a}, OOT::OOT_ContinuerSiErreur), u"it raises"))
      << "the file must exist";
  Cardinal n = 0;
  EXPECT_ANY_THROW(core::IgnorerResultat(Medical->Creer(dossier, 0, n), u"it raises"));
  const Cardinal lien = Base->XiRelationDossierInfoMedical()->NumerosArticles().front();
  EXPECT_FALSE(Medical->ModifierDateRappel(lien, 46100.5));
  EXPECT_EQ(Base->XiRelationDossierInfoMedical()->Get(lien).DateRappel, 46100.5);
  EXPECT_THAT(Echecs(Medical->SupprimerTableau(Base->XiRelationDossierInfoMedical()->NumerosArticles(),
                                               OOT::OOT_ContinuerSiErreur)),
              IsEmpty());
  EXPECT_EQ(Base->XiRelationDossierInfoMedical()->NombreArticles(), 0u);
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_sequence_test
