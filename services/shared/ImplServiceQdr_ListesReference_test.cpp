// The reference-list services: department codes, the cascades of the
// deletions of departments, countries, civilities, kinship links, grades,
// teachers' functions and kinds of establishment (through fakes of the
// services not built here, the contact rows' own service real), the
// refusals that change nothing, and the registry's entries.
#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/contracts/DescripteursContrats.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_Contrat.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_Departement.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_FonctionPersonnel.h"
#include "model/shared/TableQdr_FonctionProf.h"
#include "model/shared/TableQdr_GenreEtablissement.h"
#include "model/shared/TableQdr_Grade.h"
#include "model/shared/TableQdr_LienParente.h"
#include "model/shared/TableQdr_Pays.h"
#include "model/shared/TableQdr_Ville.h"
#include "services/shared/EssaiPersonnes_test.h"
#include "services/shared/ImplServiceQdr_Civilite.h"
#include "services/shared/ImplServiceQdr_Contrat.h"
#include "services/shared/ImplServiceQdr_Departement.h"
#include "services/shared/ImplServiceQdr_FonctionPersonnel.h"
#include "services/shared/ImplServiceQdr_FonctionProf.h"
#include "services/shared/ImplServiceQdr_GenreEtablissement.h"
#include "services/shared/ImplServiceQdr_Grade.h"
#include "services/shared/ImplServiceQdr_LienParente.h"
#include "services/shared/ImplServiceQdr_Pays.h"
#include "services/shared/RegistreServices.h"

namespace services::shared::essai::impl_service_qdr_listes_reference_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::string N(Cardinal A) { return std::to_string(A); }

class TEssaiReferences : public TEssaiPersonnes {
 protected:
  TEssaiReferences() {
    Persister(Net, Base.get(), Base->XiCivilite(), u"Civilite");
    Persister(Net, Base.get(), Base->XiGrade(), u"Grade");
    Persister(Net, Base.get(), Base->XiFonctionPersonnel(), u"FonctionPersonnel");
    Persister(Net, Base.get(), Base->XiFonctionProf(), u"FonctionProf");
    Persister(Net, Base.get(), Base->XiGenreEtablissement(), u"GenreEtablissement");
    Persister(Net, Base.get(), Base->XiEtablissement(), u"Etablissement");
    Persister(Net, Base.get(), Base->XiContrat(), u"Contrat");
    Persister(Net, Base.get(), Base->XiLienParente(), u"LienParente");
    Civilites = CreerService<TServiceCivilite>(&Liste, Base.get(), &Net).Get();
    Departements = CreerService<TServiceDepartement>(&Liste, Base.get(), &Net).Get();
    Pays = CreerService<TServicePays>(&Liste, Base.get(), &Net).Get();
    Grades = CreerService<TServiceGrade>(&Liste, Base.get(), &Net).Get();
    FonctionsPersonnel = CreerService<TServiceFonctionPersonnel>(&Liste, Base.get(), &Net).Get();
    FonctionsProf = CreerService<TServiceFonctionProf>(&Liste, Base.get(), &Net).Get();
    Genres = CreerService<TServiceGenreEtablissement>(&Liste, Base.get(), &Net).Get();
    Contrats = CreerService<TServiceContrat>(&Liste, Base.get(), &Net).Get();
    Liens = CreerService<TServiceLienParente>(&Liste, Base.get(), &Net).Get();
  }

  // A fake's reaction to an array call (rows, value, option) of a function:
  // the field of each row takes the value, as the real service would.
  template <class X, class T>
  TFauxService::TReaction Affecter(X* ATable, Cardinal T::*AChamp) {
    return [ATable, AChamp](const std::string&, void* const* A) {
      for (const Cardinal n : *static_cast<const TCardinalDynArray*>(A[1])) {
        auto r = ATable->Get(n);
        r.*AChamp = *static_cast<const Cardinal*>(A[2]);
        ATable->ModifierCS(n, r);
      }
    };
  }
  Cardinal Departement(const String& ACode) {
    return Ligne(Base->XiDepartement(), [&](sh::TypeDepartement& d) { d.Code = ACode; });
  }
  Cardinal Ville(const String& ALibelle, Cardinal ADepartement) {
    return Ligne(Base->XiVille(), [&](sh::TypeVille& v) {
      v.Libelle = ALibelle;
      v.NumeroDepartement = ADepartement;
    });
  }
  Cardinal Adresse(Cardinal AVille, Cardinal ADepartement, Cardinal APays) {
    return Ligne(Base->XiCoordonnees(), [&](sh::TypeCoordonnees& c) {
      c.NumeroVille = AVille;
      c.NumeroDepartement = ADepartement;
      c.NumeroPays = APays;
    });
  }
  Cardinal UnPays(const String& ANom) {
    return Ligne(Base->XiPays(), [&](sh::TypePays& p) { p.Nom = ANom; });
  }
  Cardinal Civilite(const String& ANom) {
    return Ligne(Base->XiCivilite(), [&](sh::TypeCivilite& c) { c.Nom = ANom; });
  }
  Cardinal Eleve(Cardinal ANationalite, Cardinal APays) {
    return Ligne(Base->XiEleve(), [&](model::assessment::TypeEleve& e) {
      e.Nom = Nom(u"ELEVE");
      e.InfoNaissance.NumeroPaysNat = ANationalite;
      e.NumeroPays = APays;
    });
  }

  TServiceCivilite* Civilites = nullptr;
  TServiceDepartement* Departements = nullptr;
  TServicePays* Pays = nullptr;
  TServiceGrade* Grades = nullptr;
  TServiceFonctionPersonnel* FonctionsPersonnel = nullptr;
  TServiceFonctionProf* FonctionsProf = nullptr;
  TServiceGenreEtablissement* Genres = nullptr;
  TServiceContrat* Contrats = nullptr;
  TServiceLienParente* Liens = nullptr;
};

TEST_F(TEssaiReferences, DepartmentCodesAreNormalisedOnCreationOnly) {
  struct Cas {
    const char16_t* Donne;
    const char16_t* Stocke;
  };
  for (const Cas& c : {Cas{u"1", u"001"}, Cas{u" 2b ", u"2B"}, Cas{u"75", u"075"}, Cas{u"974", u"974"}}) {
    Cardinal d = 0;
    EXPECT_FALSE(Departements->Creer(c.Donne, u"X", d));
    EXPECT_EQ(String(Base->XiDepartement()->Get(d).Code), c.Stocke) << String(c.Donne).size();
    EXPECT_FALSE(Departements->ModifierCode(d, u"1"));
    EXPECT_EQ(String(Base->XiDepartement()->Get(d).Code), u"1");
    EXPECT_FALSE(Departements->Supprimer(d));
  }
  sh::TypeDepartement modele;
  modele.Code = u"9";
  Cardinal d = 0;
  EXPECT_FALSE(Departements->CreerSurModele(Contrat<mc::TypeDepartement>(modele), d));
  EXPECT_EQ(String(Base->XiDepartement()->Get(d).Code), u"009");
  modele.Code = u"3";
  modele.Libelle = u"ALLIER";
  EXPECT_FALSE(Departements->Modifier(d, Contrat<mc::TypeDepartement>(modele)));
  EXPECT_EQ(String(Base->XiDepartement()->Get(d).Code), u"3");
  EXPECT_EQ(String(Base->XiDepartement()->Get(d).Libelle), u"ALLIER");
}

TEST_F(TEssaiReferences, ADeletedDepartmentsTownsMoveToANamesakeOrLoseTheirDepartment) {
  const Cardinal dep = Departement(u"069");
  const Cardinal lyon = Ville(u"LYON", dep), homonyme = Ville(u"LYON", 0), bron = Ville(u"BRON", dep);
  const Cardinal adresse = Adresse(lyon, dep, 0), ailleurs = Adresse(bron, 0, 0);
  Faux.Recenser<mc::IServiceVille>().Reaction = [&](const std::string& AOp, void* const* A) {
    const Cardinal v = *static_cast<const Cardinal*>(A[0]);
    if (AOp == "Supprimer") return Base->XiVille()->DetruireCS(v);
    auto r = Base->XiVille()->Get(v);
    r.NumeroDepartement = *static_cast<const Cardinal*>(A[1]);
    Base->XiVille()->ModifierCS(v, r);
  };
  EXPECT_FALSE(Departements->Supprimer(dep));
  EXPECT_FALSE(Base->XiDepartement()->Existe(dep));
  EXPECT_FALSE(Base->XiVille()->Existe(lyon));
  EXPECT_EQ(Base->XiCoordonnees()->Get(adresse).NumeroVille, homonyme);
  EXPECT_EQ(Base->XiCoordonnees()->Get(adresse).NumeroDepartement, 0u);
  EXPECT_EQ(Base->XiVille()->Get(bron).NumeroDepartement, 0u);
  EXPECT_EQ(Base->XiCoordonnees()->Get(ailleurs).NumeroVille, bron);
  EXPECT_THAT(Faux.Journal, ElementsAre("Ville.Supprimer(" + N(lyon) + ")", "Ville.ModifierDepartement(" + N(bron) + ",0)"));
  EXPECT_ANY_THROW(core::IgnorerResultat(Departements->Supprimer(0), u"it raises"));
}

TEST_F(TEssaiReferences, DeletingACountryClearsItEverywhereBeforeTheRowGoes) {
  const Cardinal france = UnPays(u"FRANCE"), autre = UnPays(u"ITALIE");
  const Cardinal adresse = Adresse(0, 0, france), garde = Adresse(0, 0, autre);
  const Cardinal prof = Professeur([&](sh::TypeProfesseur& p) { p.NumeroCoordonnees = Adresse(0, 0, france); });
  const Cardinal natif = Eleve(france, autre), resident = Eleve(autre, france);
  Faux.Recenser<mc::IServiceProfesseur>().Reaction = [&](const std::string&, void* const* A) {
    for (const Cardinal n : *static_cast<const TCardinalDynArray*>(A[1]))
      EXPECT_EQ(Base->XiCoordonnees()->Get(Base->XiProfesseur()->Get(n).NumeroCoordonnees).NumeroPays, 0u);
  };
  Faux.Recenser<mc::IServiceEleve>().Reaction = [&](const std::string& AOp, void* const* A) {
    for (const Cardinal n : *static_cast<const TCardinalDynArray*>(A[1])) {
      auto e = Base->XiEleve()->Get(n);
      (AOp == "ModifierNationaliteTableau" ? e.InfoNaissance.NumeroPaysNat : e.NumeroPays) = 0;
      Base->XiEleve()->ModifierCS(n, e);
    }
  };
  Pays->Supprimer(france);
  EXPECT_FALSE(Base->XiPays()->Existe(france));
  EXPECT_EQ(Base->XiCoordonnees()->Get(adresse).NumeroPays, 0u);
  EXPECT_EQ(Base->XiCoordonnees()->Get(garde).NumeroPays, autre);
  EXPECT_EQ(Base->XiEleve()->Get(natif).InfoNaissance.NumeroPaysNat, 0u);
  EXPECT_EQ(Base->XiEleve()->Get(resident).NumeroPays, 0u);
  EXPECT_EQ(Base->XiEleve()->Get(natif).NumeroPays, autre);
  EXPECT_THAT(Faux.Journal, ElementsAre("Professeur.ModifierPaysTableau([" + N(prof) + "],0,_)",
                                        "Eleve.ModifierNationaliteTableau([" + N(natif) + "],0,_)",
                                        "Eleve.ModifierPaysTableau([" + N(resident) + "],0,_)"));
  EXPECT_ANY_THROW(Pays->Supprimer(france));
}

TEST_F(TEssaiReferences, DeletingACivilityClearsItOnItsPeopleOrChangesNothing) {
  const Cardinal mme = Civilite(u"Mme");
  const Cardinal parent = Parent([&](sh::TypeResponsable& r) {
    r.Nom = Nom(u"PARENT");
    r.NumeroCivilite = mme;
  });
  const Cardinal prof = Professeur([&](sh::TypeProfesseur& p) { p.NumeroCivilite = mme; });
  Faux.Recenser<mc::IServiceInspecteurPedagogique>();
  Faux.Recenser<mc::IServicePersonnel>();
  Faux.Recenser<mc::IServiceResponsable>().Reaction = Affecter(Base->XiResponsable(), &sh::TypeResponsable::NumeroCivilite);
  auto& professeurs = Faux.Recenser<mc::IServiceProfesseur>();
  professeurs.Reaction = [](const std::string&, void* const*) { throw std::runtime_error("refus"); };
  EXPECT_ANY_THROW(core::IgnorerResultat(Civilites->Supprimer(mme), u"it raises"));
  EXPECT_TRUE(Base->XiCivilite()->Existe(mme));
  EXPECT_EQ(Base->XiResponsable()->Get(parent).NumeroCivilite, mme);
  EXPECT_FALSE(Net.EnTransaction());

  Faux.Journal.clear();
  professeurs.Reaction = Affecter(Base->XiProfesseur(), &sh::TypeProfesseur::NumeroCivilite);
  EXPECT_FALSE(Civilites->Supprimer(mme));
  EXPECT_FALSE(Base->XiCivilite()->Existe(mme));
  EXPECT_EQ(Base->XiResponsable()->Get(parent).NumeroCivilite, 0u);
  EXPECT_EQ(Base->XiProfesseur()->Get(prof).NumeroCivilite, 0u);
  EXPECT_THAT(Faux.Journal, ElementsAre("Responsable.ModifierCiviliteTableau([" + N(parent) + "],0,_)",
                                        "Professeur.ModifierCiviliteTableau([" + N(prof) + "],0,_)"));
}

TEST_F(TEssaiReferences, BuiltInRowsAreRefusedBeforeAnythingChanges) {
  Cardinal grade = 0, civilite = 0, contrat = 0;
  Grades->Creer(u"CERTIFIE", grade);
  ASSERT_TRUE(core::essai::SansErreur(Civilites->Creer(u"M.", civilite)));
  Contrats->Creer(u"AB", contrat);
  EXPECT_EQ(String(Base->XiContrat()->Get(contrat).Code), u"A");
  Base->XiGrade()->AjouterPreExistants(grade);
  Base->XiCivilite()->AjouterPreExistants(civilite);
  Professeur([&](sh::TypeProfesseur& p) {
    p.NumeroGrade = grade;
    p.NumeroCivilite = civilite;
  });
  Faux.Recenser<mc::IServiceProfesseur>();
  EXPECT_ANY_THROW(Grades->Supprimer(grade));
  EXPECT_ANY_THROW(core::IgnorerResultat(Civilites->Supprimer(civilite), u"it raises"));
  EXPECT_ANY_THROW(core::IgnorerResultat(Civilites->ModifierNom(civilite, u"Monsieur"), u"it raises"));
  EXPECT_TRUE(Base->XiGrade()->Existe(grade));
  EXPECT_TRUE(Base->XiCivilite()->Existe(civilite));
  EXPECT_THAT(Faux.Journal, IsEmpty());
  Contrats->Supprimer(contrat);
  EXPECT_FALSE(Base->XiContrat()->Existe(contrat));
}

TEST_F(TEssaiReferences, GradesAndTeachersFunctionsDetachTheirTeachers) {
  Cardinal grade = 0, fonction = 0;
  Grades->Creer(u"AGREGE", grade);
  FonctionsProf->Creer(mc::TypeOrigineCreationFonctionProf{}, u"ENSEIGNEMENT", fonction);
  const Cardinal prof = Professeur([&](sh::TypeProfesseur& p) {
    p.NumeroGrade = grade;
    p.NumeroFonctionProf = fonction;
  });
  Faux.Recenser<mc::IServiceProfesseur>().Reaction = [&](const std::string& AOp, void* const* A) {
    Affecter(Base->XiProfesseur(), AOp == "ModifierGradeTableau" ? &sh::TypeProfesseur::NumeroGrade
                                                                 : &sh::TypeProfesseur::NumeroFonctionProf)(AOp, A);
  };
  Grades->Supprimer(grade);
  FonctionsProf->Supprimer(fonction);
  EXPECT_FALSE(Base->XiGrade()->Existe(grade));
  EXPECT_FALSE(Base->XiFonctionProf()->Existe(fonction));
  EXPECT_THAT(Faux.Journal, ElementsAre("Professeur.ModifierGradeTableau([" + N(prof) + "],0,_)",
                                        "Professeur.ModifierFonctionProfTableau([" + N(prof) + "],0,_)"));
}

TEST_F(TEssaiReferences, AStaffFunctionStillHeldIsRefusedByTheTableWithoutCascade) {
  Cardinal f = 0, libre = 0;
  ASSERT_TRUE(core::essai::SansErreur(FonctionsPersonnel->Creer(
      u"CPE", static_cast<mc::TypeGenreFonctionPersonnel>(sh::TypeGenreFonctionPersonnel::FP_VieScolaire), f)));
  ASSERT_TRUE(core::essai::SansErreur(FonctionsPersonnel->Creer(
      u"INTENDANT", static_cast<mc::TypeGenreFonctionPersonnel>(sh::TypeGenreFonctionPersonnel::FP_Autre), libre)));
  Personnel([&](sh::TypePersonnel& p) { p.NumeroFonction = f; });
  EXPECT_ANY_THROW(core::IgnorerResultat(FonctionsPersonnel->Supprimer(f), u"it raises"));
  EXPECT_TRUE(Base->XiFonctionPersonnel()->Existe(f));
  EXPECT_FALSE(FonctionsPersonnel->Supprimer(libre));
  EXPECT_FALSE(Base->XiFonctionPersonnel()->Existe(libre));
  EXPECT_THAT(Faux.Journal, IsEmpty());
}

TEST_F(TEssaiReferences, DeletingAKindOfEstablishmentGivesItsEstablishmentsTheEmptyKind) {
  Cardinal vide = 0, lycee = 0;
  Genres->Creer(u"", vide);
  Base->XiGenreEtablissement()->SetNumeroArticleVide(vide);
  Genres->Creer(u"LYCEE", lycee);
  const Cardinal e = Ligne(Base->XiEtablissement(), [&](sh::TypeEtablissement& x) {
    x.Nom = u"PASTEUR";
    x.NumeroGenreEtablissement = lycee;
  });
  Faux.Recenser<mc::IServiceEtablissement>().Reaction = [&](const std::string&, void* const* A) {
    auto x = Base->XiEtablissement()->Get(*static_cast<const Cardinal*>(A[1]));
    x.NumeroGenreEtablissement = *static_cast<const Cardinal*>(A[2]);
    Base->XiEtablissement()->ModifierCS(*static_cast<const Cardinal*>(A[1]), x);
  };
  Genres->Supprimer(lycee);
  EXPECT_FALSE(Base->XiGenreEtablissement()->Existe(lycee));
  EXPECT_EQ(Base->XiEtablissement()->Get(e).NumeroGenreEtablissement, vide);
  EXPECT_THAT(Faux.Journal, ElementsAre("Etablissement.ModifierGenreEtablissement(" + N(e) + "," + N(vide) + ")"));
}

TEST_F(TEssaiReferences, DeletingAKinshipLinkClearsItOnTheRelations) {
  Cardinal mere = 0;
  Liens->Creer(u"MERE", mere);
  Liens->ModifierCodeSconet(mere, u"20");
  EXPECT_EQ(String(Base->XiLienParente()->Get(mere).CodeSconet), u"2");
  const Cardinal parent = Parent([&](sh::TypeResponsable& r) { r.Nom = Nom(u"PARENT"); });
  const Cardinal eleve = Eleve(0, 0);
  const Cardinal rel = Ligne(Base->XiRelationEleveResponsable(), [&](model::assessment::TypeRelationEleveResponsable& r) {
    r.NumeroEleve = eleve;
    r.NumeroResponsable = parent;
    r.NumeroLienParente = mere;
  });
  Faux.Recenser<mc::IServiceRelationEleveResponsable>().Reaction =
      Affecter(Base->XiRelationEleveResponsable(), &model::assessment::TypeRelationEleveResponsable::NumeroLienParente);
  Liens->Supprimer(mere);
  EXPECT_FALSE(Base->XiLienParente()->Existe(mere));
  EXPECT_THAT(Faux.Journal, ElementsAre("RelationEleveResponsable.ModifierLienParenteTableau([" + N(rel) + "],0,_)"));
}

TEST_F(TEssaiReferences, TheCivilityContractsSlotsAndTheRegistryEntries) {
  const auto& civilite = *mc::DescripteurDe(mc::IServiceCivilite::IID);
  const char* attendus[] = {"CreerSurModele", "Creer", "ModifierNom", "ModifierOrigineCreation", "Supprimer"};
  for (size_t k = 0; k < std::size(attendus); ++k) EXPECT_STREQ(civilite.Slots()[k + 3].Nom, attendus[k]);
  // The stored bases hold their tables: the registry creates them.
  const std::vector<String> crees = ClassesDuRegistre(ServicesLocauxQdr(), true);
  for (const char16_t* c : {u"TServiceCivilite", u"TServiceLienParente", u"TServiceDepartement", u"TServicePays",
                            u"TServiceGrade", u"TServiceFonctionPersonnel", u"TServiceFonctionProf",
                            u"TServiceGenreEtablissement", u"TServiceContrat"})
    EXPECT_NE(std::find(crees.begin(), crees.end(), String(c)), crees.end()) << String(c).size();
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_listes_reference_test
