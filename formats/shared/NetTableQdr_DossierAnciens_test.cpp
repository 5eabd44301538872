// The road product's older layouts of the medical and case-file tables read
// from byte-exact fixtures, and the origins their old labels name.
#include <gtest/gtest.h>

#include <cstring>
#include <typeindex>

#include "formats/shared/EssaiAnciens_test.h"
#include "formats/shared/EssaiDossiers_test.h"
#include "formats/shared/NetTableQdr_Texte.h"
#include "platform/Texte.h"

namespace formats::shared::dossier_anciens_test {
namespace {

using core::TypeVersion;
using essai::TEnregistrementAncien;
namespace ms = model::shared;
namespace mc = model::contracts;
using P = TypeProduitQuorvel;
using TDossiers = essai::TAvecSections<essai::TDossiersEssai>;
using GI = ms::TypeGenreInfoMedicale;
using OI = ms::TypeOrigineCreationInfoMedicale;
using GL = ms::TypeGenreLieuDossier;
using OL = ms::TypeOrigineCreationLieuDossier;
using CD = ms::TypeGenreCategorieDossier;
using OO = ms::TypeOrigineCreationObjetDossier;
using OA = ms::TypeOrigineCreationActeurDossier;

// A TDateTime at its offset, byte by byte.
TEnregistrementAncien& Date(TEnregistrementAncien& AEnregistrement, size_t AOffset, double ADate) {
  uint8_t b[8];
  std::memcpy(b, &ADate, 8);
  for (size_t i = 0; i < 8; ++i) AEnregistrement.Octet(AOffset + i, b[i]);
  return AEnregistrement;
}

// Reads ATable's section without its manager (the rows as stored).
void LireSansGestionnaire(TDossiers& e, const char16_t* ATable, const essai::TSectionAncienne& ASection,
                          Cardinal ACompteur) {
  e.Table(ATable)->FGestionnaireArticlesInitiaux = {};
  EXPECT_EQ(e.Lire(ATable, ASection.Octets(ACompteur)), u"") << platform::U8(ATable);
}

TEST(OldCaseFileLayouts, EachOldLayoutIsReadByItsClass) {
  struct Cas {
    TypeVersion version;
    const char16_t* table;
    std::type_index classe;
  };
  const Cas cas[] = {
      {TypeVersion(10, 5), u"ACTEMEDICAL", typeid(TNetActeMedicalVLQAvant11_0_0)},
      {TypeVersion(10, 5), u"DOSSIERMEDICAL", typeid(TNetDossierMedicalVLQAvant11_0_0)},
      {TypeVersion(11, 9, 9, 9), u"DOSSIERMEDICAL", typeid(TNetDossierMedicalVLQAvant12_0_0)},
      {TypeVersion(10, 5), u"INFOMEDICALE", typeid(TNetInfoMedicaleVLQAvant11_0_0)},
      {TypeVersion(11, 5), u"INFOMEDICALE", typeid(TNetInfoMedicaleVLQAvant12_0_0)},
      {TypeVersion(10, 5), u"RELATIONDOSSIERINFOMEDICAL", typeid(TNetRelationDossierInfoMedicalVLQAvant11_0_0)},
      {TypeVersion(10, 5), u"ACTEURDOSSIER", typeid(TNetActeurDossierVLQAvant11_0_0)},
      {TypeVersion(11, 5), u"ACTEURDOSSIER", typeid(TNetActeurDossierVLQAvant12_0_0)},
      {TypeVersion(9, 9), u"LIEUDOSSIER", typeid(TNetLieuDossierVLQAvant10_0_0)},
      {TypeVersion(10, 0, 0, 0), u"LIEUDOSSIER", typeid(TNetLieuDossierVLQAvant11_0_0)},
      {TypeVersion(11, 5), u"LIEUDOSSIER", typeid(TNetLieuDossierVLQAvant12_0_0)},
      {TypeVersion(10, 5), u"OBJETDOSSIER", typeid(TNetObjetDossierVLQAvant11_0_0)},
      {TypeVersion(11, 5), u"OBJETDOSSIER", typeid(TNetObjetDossierVLQAvant12_0_0)},
      {TypeVersion(12), u"OBJETDOSSIER", typeid(TNetObjetDossier)},
  };
  for (const Cas& c : cas) {
    TDossiers e(P::Tzq_VELMARE, c.version);
    auto* t = e.Table(c.table);
    ASSERT_NE(t, nullptr) << platform::U8(c.table);
    EXPECT_EQ(std::type_index(typeid(*t)), c.classe) << platform::U8(c.table) << " " << platform::U8(c.version.VersChaine());
  }
}

TEST(OldCaseFileLayouts, OldLabelsNameTheOriginsOfTheirKindOnly) {
  EXPECT_EQ(OrigineCreationInfoMedicaleDuLibelle(u" h\u00E9patite b ", GI::IFM_Vaccination), OI::OCIFM_Pre_Vaccin_HepatiteB);
  EXPECT_EQ(OrigineCreationInfoMedicaleDuLibelle(u" h\u00E9patite b ", GI::IFM_Allergie), OI::OCIFM_Utilisateur);
  EXPECT_EQ(OrigineCreationInfoMedicaleDuLibelle(u"hepatite B", GI::IFM_Vaccination), OI::OCIFM_Utilisateur);
  EXPECT_EQ(OrigineCreationInfoMedicaleDuLibelle(u"V\u00C9G\u00C9TARIEN", GI::IFM_Restriction),
            OI::OCIFM_Pre_Restriction_Vegetarien);
  EXPECT_EQ(OrigineCreationLieuDossierDuNom(u"L'ENTREPRISE", GL::LD_Stage), OL::OCLD_Expl_Stage_Entreprise);
  EXPECT_EQ(OrigineCreationLieuDossierDuNom(u"en entreprise ", GL::LD_Stage), OL::OCLD_Expl_Stage_Entreprise);
  EXPECT_EQ(OrigineCreationLieuDossierDuNom(u"L'ENTREPRISE", GL::LD_VieScolaire), OL::OCLD_Utilisateur);
  EXPECT_EQ(OrigineCreationLieuDossierDuNom(u"maison", GL::LD_VieScolaire), OL::OCLD_Expl_VieScolaire_Maison);
  EXPECT_EQ(OrigineCreationObjetDossierDuLibelle(u"Courrier envoy\u00E9", CD::CD_Stage), OO::OCOD_Pre_Stage_EnvoieCourrier);
  EXPECT_EQ(OrigineCreationObjetDossierDuLibelle(u"envoi courrier", CD::CD_Stage), OO::OCOD_Pre_Stage_EnvoieCourrier);
  EXPECT_EQ(OrigineCreationObjetDossierDuLibelle(u"Accident", CD::CD_Sante), OO::OCOD_Expl_Sante_Accident);
  // Neither the miscellaneous nor the no-category objects have built-in texts.
  EXPECT_EQ(OrigineCreationObjetDossierDuLibelle(u"Accident", CD::CD_Divers), OO::OCOD_Utilisateur);
  EXPECT_EQ(OrigineCreationObjetDossierDuLibelle(u"Autres", CD::CD_Aucun), OO::OCOD_Utilisateur);
  EXPECT_EQ(OrigineCreationActeurDossierDuNom(u"  un AUTRE \u00E9l\u00E8ve"), OA::OCAD_Expl_UnAutreEleve);
  EXPECT_EQ(OrigineCreationActeurDossierDuNom(u"Un prof"), OA::OCAD_Utilisateur);
}

TEST(OldCaseFileLayouts, OldActsConvertTheirLabelCutToForty) {
  TDossiers e(P::Tzq_VELMARE, TypeVersion(10, 5));
  const String long43 = u"Soins apport\u00E9s apr\u00E8s une chute dans la cour";
  ASSERT_EQ(long43.size(), 43u);
  auto s = e.Section(u"ACTEMEDICAL");
  // Libelle at 4 (44).
  s.Ajouter(TEnregistrementAncien(48).Cardinal32(0, 3).Ansi(4, 44, long43))
      .Ajouter(TEnregistrementAncien(48).Cardinal32(0, 4).Ansi(4, 44, u"Pansement"));
  LireSansGestionnaire(e, u"ACTEMEDICAL", s, 4);
  EXPECT_EQ(e.Ligne(e.Base.XiActeMedical(), 3)->Libelle.VersChaine(), long43.substr(0, 40));
  EXPECT_EQ(e.Ligne(e.Base.XiActeMedical(), 4)->Libelle.VersChaine(), u"Pansement");
}

TEST(OldCaseFileLayouts, OldMedicalFilesTakeTheirCommentsFromTheOldTexts) {
  struct Cas {
    TypeVersion version;
    TEnregistrementAncien (*ligne)(Cardinal, Cardinal, Cardinal);
  };
  const Cas cas[] = {
      // NomMedecin at 4 (51), NoTelephoneMedecin at 55 (21), the flag at 76,
      // 77-79 filler, IdentCommentaire at 80, IdentCommentaireParent at 84.
      {TypeVersion(10, 5),
       [](Cardinal i, Cardinal c, Cardinal cp) {
         return TEnregistrementAncien(88).Cardinal32(0, i).Ansi(4, 51, u"Dr B\u00E9ranger").Ansi(55, 21, u"01 02 03 04 05")
             .Octet(76, 1).Cardinal32(80, c).Cardinal32(84, cp);
       }},
      // NomMedecin at 4 (102), NoTelephoneMedecin at 106 (42), the flag at
      // 148, IdentCommentaire at 149, IdentCommentaireParent at 153.
      {TypeVersion(11, 5),
       [](Cardinal i, Cardinal c, Cardinal cp) {
         return TEnregistrementAncien(157).Cardinal32(0, i).ChaineCourte(4, 50, u"Dr B\u00E9ranger")
             .ChaineCourte(106, 20, u"01 02 03 04 05").Octet(148, 1).Cardinal32(149, c).Cardinal32(153, cp);
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(platform::U8(c.version.VersChaine()));
    TDossiers e(P::Tzq_VELMARE, c.version);
    auto* textes = e.Base.GetTable<TXiTexteVlqAvant1200>();
    ASSERT_NE(textes, nullptr);
    e.Base.Creer(textes, TypeTexteVlqAvant1200{5, u"Asthme l\u00E9ger"});
    auto s = e.Section(u"DOSSIERMEDICAL");
    s.Ajouter(c.ligne(7, 5, 99));  // 99: no such text
    LireSansGestionnaire(e, u"DOSSIERMEDICAL", s, 7);
    const auto* d = e.Ligne(e.Base.XiDossierMedical(), 7);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->NomMedecin, u"Dr B\u00E9ranger");
    EXPECT_EQ(d->TelephoneMedecin, u"01 02 03 04 05");
    EXPECT_TRUE(d->HospitatlisationAutorise);
    EXPECT_EQ(d->Commentaire, u"Asthme l\u00E9ger");
    EXPECT_EQ(d->CommentaireParent, u"");
  }
}

TEST(OldCaseFileLayouts, OldMedicalItemsOfBothLayoutsDeriveTheirOriginWithinTheirType) {
  struct Cas {
    TypeVersion version;
    TEnregistrementAncien (*ligne)(Cardinal, const String&, GI, bool);
  };
  const Cas cas[] = {
      // Libelle at 4 (51), TypeInfo at 55, Alimentaire at 56, 57-59 filler.
      {TypeVersion(10, 5),
       [](Cardinal i, const String& l, GI t, bool a) {
         return TEnregistrementAncien(60).Cardinal32(0, i).Ansi(4, 51, l).Octet(55, uint8_t(t)).Octet(56, a);
       }},
      // Libelle at 4 (102), TypeInfo at 106, Alimentaire at 107.
      {TypeVersion(11, 5),
       [](Cardinal i, const String& l, GI t, bool a) {
         return TEnregistrementAncien(108).Cardinal32(0, i).ChaineCourte(4, 50, l).Octet(106, uint8_t(t)).Octet(107, a);
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(platform::U8(c.version.VersChaine()));
    TDossiers e(P::Tzq_VELMARE, c.version);
    auto s = e.Section(u"INFOMEDICALE");
    s.Ajouter(c.ligne(1, u" h\u00E9patite b ", GI::IFM_Vaccination, false))
        .Ajouter(c.ligne(2, u" h\u00E9patite b ", GI::IFM_Allergie, false))
        .Ajouter(c.ligne(3, u"Arachide", GI::IFM_Allergie, true));
    LireSansGestionnaire(e, u"INFOMEDICALE", s, 3);
    auto* t = e.Base.XiInfoMedicale();
    EXPECT_EQ(e.Ligne(t, 1)->OrigineCreation, OI::OCIFM_Pre_Vaccin_HepatiteB);
    EXPECT_EQ(e.Ligne(t, 1)->Libelle, u" h\u00E9patite b ");
    EXPECT_EQ(e.Ligne(t, 2)->OrigineCreation, OI::OCIFM_Utilisateur);
    EXPECT_EQ(e.Ligne(t, 2)->TypeInfo, GI::IFM_Allergie);
    EXPECT_EQ(e.Ligne(t, 3)->OrigineCreation, OI::OCIFM_Pre_Allergene_Arachide);
    EXPECT_TRUE(e.Ligne(t, 3)->Alimentaire);
    EXPECT_FALSE(e.Ligne(t, 1)->Alimentaire);
  }
}

TEST(OldCaseFileLayouts, OldLinksSkipTheirFillerAndReportAMissingMedicalFile) {
  TDossiers e(P::Tzq_VELMARE, TypeVersion(10, 5));
  ms::TypeDossierMedical d;
  d.Ident = 21;
  const Cardinal dossier = e.Base.Creer(e.Base.XiDossierMedical(), d);
  ms::TypeInfoMedicale i;
  i.Ident = 22;
  i.Libelle = u"Kiwi";
  const Cardinal info = e.Base.Creer(e.Base.XiInfoMedicale(), i);
  // IdentDossierMedical at 4, IdentInfoMedicale at 8, 12-15 filler, DateRappel at 16.
  const auto lien = [](Cardinal AIdent, Cardinal ADossier, Cardinal AInfo) {
    TEnregistrementAncien r(24);
    r.Cardinal32(0, AIdent).Cardinal32(4, ADossier).Cardinal32(8, AInfo);
    return Date(r, 16, 46100.5);
  };
  auto s = e.Section(u"RELATIONDOSSIERINFOMEDICAL");
  s.Ajouter(lien(5, 21, 22)).Ajouter(lien(6, 0, 22));
  const String erreur = e.Lire(u"RELATIONDOSSIERINFOMEDICAL", s.Octets(6));
  EXPECT_TRUE(essai::TDossiersEssai::Contient(erreur, u"TXiDossierMedical - IDENT = 0")) << platform::U8(erreur);
  auto* t = e.Base.XiRelationDossierInfoMedical();
  ASSERT_NE(e.Ligne(t, 5), nullptr);
  EXPECT_EQ(e.Ligne(t, 5)->NumeroDossierMedical, dossier);
  EXPECT_EQ(e.Ligne(t, 5)->NumeroInfoMedicale, info);
  EXPECT_EQ(e.Ligne(t, 5)->DateRappel, 46100.5);
  ASSERT_NE(e.Ligne(t, 6), nullptr) << "kept with reference 0";
  EXPECT_EQ(e.Ligne(t, 6)->NumeroDossierMedical, 0u);
}

TEST(OldCaseFileLayouts, OldActorsOfBothLayoutsTakeTheOriginOfTheirName) {
  struct Cas {
    TypeVersion version;
    TEnregistrementAncien (*ligne)(Cardinal, const String&);
  };
  const Cas cas[] = {
      {TypeVersion(10, 5), [](Cardinal i, const String& n) { return TEnregistrementAncien(48).Cardinal32(0, i).Ansi(4, 44, n); }},
      {TypeVersion(11, 5),
       [](Cardinal i, const String& n) { return TEnregistrementAncien(86).Cardinal32(0, i).ChaineCourte(4, 40, n); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(platform::U8(c.version.VersChaine()));
    TDossiers e(P::Tzq_VELMARE, c.version);
    auto s = e.Section(u"ACTEURDOSSIER");
    s.Ajouter(c.ligne(1, u" l'\u00E9l\u00E8ve ")).Ajouter(c.ligne(2, u"UN PROFESSEUR")).Ajouter(c.ligne(3, u"Le CPE"));
    LireSansGestionnaire(e, u"ACTEURDOSSIER", s, 3);
    auto* t = e.Base.XiActeurDossier();
    EXPECT_EQ(e.Ligne(t, 1)->OrigineCreation, OA::OCAD_Expl_LEleve);
    EXPECT_EQ(e.Ligne(t, 1)->Nom, u" l'\u00E9l\u00E8ve ");
    EXPECT_EQ(e.Ligne(t, 2)->OrigineCreation, OA::OCAD_Expl_UnProfesseur);
    EXPECT_EQ(e.Ligne(t, 3)->OrigineCreation, OA::OCAD_Utilisateur);
  }
}

TEST(OldCaseFileLayouts, OldPlacesOfTheThreeLayoutsAreFoundAmongTheirKind) {
  struct Cas {
    TypeVersion version;
    TEnregistrementAncien (*ligne)(Cardinal, GL, const String&);
    bool vieScolaireSeulement;
  };
  const Cas cas[] = {
      // Nom at 4 (44): no kind, a school-life place.
      {TypeVersion(9, 9),
       [](Cardinal i, GL, const String& n) { return TEnregistrementAncien(48).Cardinal32(0, i).Ansi(4, 44, n); }, true},
      // GenreLieu at 4, Nom at 5 (43).
      {TypeVersion(10, 5),
       [](Cardinal i, GL g, const String& n) {
         return TEnregistrementAncien(48).Cardinal32(0, i).Octet(4, uint8_t(g)).Ansi(5, 43, n);
       },
       false},
      // GenreLieu at 4, Nom at 5 (82).
      {TypeVersion(11, 5),
       [](Cardinal i, GL g, const String& n) {
         return TEnregistrementAncien(87).Cardinal32(0, i).Octet(4, uint8_t(g)).ChaineCourte(5, 40, n);
       },
       false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(platform::U8(c.version.VersChaine()));
    TDossiers e(P::Tzq_VELMARE, c.version);
    auto s = e.Section(u"LIEUDOSSIER");
    s.Ajouter(c.ligne(1, GL::LD_Stage, u"L'ENTREPRISE"))
        .Ajouter(c.ligne(2, GL::LD_VieScolaire, u"En entreprise"))
        .Ajouter(c.ligne(3, GL::LD_VieScolaire, u" gymnase"));
    LireSansGestionnaire(e, u"LIEUDOSSIER", s, 3);
    auto* t = e.Base.XiLieuDossier();
    for (Cardinal i = 1; i <= 3; ++i) ASSERT_NE(e.Ligne(t, i), nullptr) << i;
    EXPECT_EQ(e.Ligne(t, 1)->GenreLieu, c.vieScolaireSeulement ? GL::LD_VieScolaire : GL::LD_Stage);
    EXPECT_EQ(e.Ligne(t, 1)->OrigineCreation, c.vieScolaireSeulement ? OL::OCLD_Utilisateur : OL::OCLD_Expl_Stage_Entreprise);
    EXPECT_EQ(e.Ligne(t, 1)->Nom, u"L'ENTREPRISE");
    EXPECT_EQ(e.Ligne(t, 2)->GenreLieu, GL::LD_VieScolaire);
    EXPECT_EQ(e.Ligne(t, 2)->OrigineCreation, OL::OCLD_Utilisateur);
    EXPECT_EQ(e.Ligne(t, 3)->OrigineCreation, OL::OCLD_Expl_VieScolaire_Gymnase);
  }
}

TEST(OldCaseFileLayouts, OldObjectsOfBothLayoutsKeepTheirFieldsAndFindTheirOrigin) {
  struct Cas {
    TypeVersion version;
    TEnregistrementAncien (*ligne)(Cardinal, CD, const String&, bool, Cardinal);
  };
  const Cas cas[] = {
      // GenreCategorieDossier at 4, Libelle at 5 (41), DossierObligatoire at
      // 46, 47 filler, Couleur at 48.
      {TypeVersion(10, 5),
       [](Cardinal i, CD g, const String& l, bool o, Cardinal coul) {
         return TEnregistrementAncien(52).Cardinal32(0, i).Octet(4, uint8_t(g)).Ansi(5, 41, l).Octet(46, o).Cardinal32(48, coul);
       }},
      // GenreCategorieDossier at 4, Libelle at 5 (82), DossierObligatoire at
      // 87, Couleur at 88.
      {TypeVersion(11, 5),
       [](Cardinal i, CD g, const String& l, bool o, Cardinal coul) {
         return TEnregistrementAncien(92).Cardinal32(0, i).Octet(4, uint8_t(g)).ChaineCourte(5, 40, l).Octet(87, o).Cardinal32(88, coul);
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(platform::U8(c.version.VersChaine()));
    TDossiers e(P::Tzq_VELMARE, c.version);
    auto s = e.Section(u"OBJETDOSSIER");
    s.Ajouter(c.ligne(1, CD::CD_Stage, u"Courrier envoy\u00E9", false, 0x808000))
        .Ajouter(c.ligne(2, CD::CD_Divers, u"Insulte", true, 0xFF0000))
        .Ajouter(c.ligne(3, CD::CD_Comportement, u"insulte", true, 0x0000FF));
    LireSansGestionnaire(e, u"OBJETDOSSIER", s, 3);
    auto* t = e.Base.XiObjetDossier();
    EXPECT_EQ(e.Ligne(t, 1)->OrigineCreation, OO::OCOD_Pre_Stage_EnvoieCourrier);
    EXPECT_EQ(e.Ligne(t, 1)->Libelle, u"Courrier envoy\u00E9");
    EXPECT_EQ(e.Ligne(t, 1)->Couleur, 0x808000);
    EXPECT_FALSE(e.Ligne(t, 1)->DossierObligatoire);
    EXPECT_EQ(e.Ligne(t, 2)->OrigineCreation, OO::OCOD_Utilisateur);
    EXPECT_EQ(e.Ligne(t, 2)->GenreCategorieDossier, CD::CD_Divers);
    EXPECT_EQ(e.Ligne(t, 3)->OrigineCreation, OO::OCOD_Expl_Comportement_Insulte);
    EXPECT_TRUE(e.Ligne(t, 3)->DossierObligatoire);
    EXPECT_EQ(e.Ligne(t, 3)->Couleur, 0x0000FF);
  }
}

// A base before 11.0.0 opened from a file: its old mail object, found by its
// old label, is renamed; at 11.5 it keeps its label.
TEST(OldCaseFileLayouts, TheOldMailObjectIsRenamedInABaseBeforeElevenOpenedFromAFile) {
  for (const bool avant11 : {true, false}) {
    SCOPED_TRACE(avant11);
    TDossiers e(P::Tzq_VELMARE, avant11 ? TypeVersion(10, 5) : TypeVersion(11, 5));
    auto service = core::CreerRef<essai::TServiceObjetDossierEssai>(e.Base.XiObjetDossier());
    e.Base.Recenser<mc::IServiceObjetDossier>(service);
    auto s = e.Section(u"OBJETDOSSIER");
    if (avant11)
      s.Ajouter(TEnregistrementAncien(52).Cardinal32(0, 1).Octet(4, uint8_t(CD::CD_Stage)).Ansi(5, 41, u"Courrier envoy\u00E9")
                    .Octet(46, 0).Cardinal32(48, 0x808000));
    else
      s.Ajouter(TEnregistrementAncien(92).Cardinal32(0, 1).Octet(4, uint8_t(CD::CD_Stage))
                    .ChaineCourte(5, 40, u"Courrier envoy\u00E9").Octet(87, 0).Cardinal32(88, 0x808000));
    ASSERT_EQ(e.Lire(u"OBJETDOSSIER", s.Octets(1)), u"");
    auto* t = e.Base.XiObjetDossier();
    EXPECT_EQ(e.Ligne(t, 1)->Libelle, avant11 ? u"Envoi courrier" : u"Courrier envoy\u00E9");
    EXPECT_EQ(t->NumeroEnvoiCourrierStage(), t->IdentEnNumero(1));
  }
}

// A base before 11.0.0 opened from a file: its old company place, found by
// its old name, takes the built-in name; a base of 11.5 leaves it.
TEST(OldCaseFileLayouts, TheOldCompanyPlaceIsRenamedInABaseBeforeElevenOpenedFromAFile) {
  for (const bool avant11 : {true, false}) {
    SCOPED_TRACE(avant11);
    TDossiers e(P::Tzq_VELMARE, avant11 ? TypeVersion(10, 5) : TypeVersion(11, 5));
    auto service = core::CreerRef<essai::TServiceLieuDossierEssai>(e.Base.XiLieuDossier());
    e.Base.Recenser<mc::IServiceLieuDossier>(service);
    auto s = e.Section(u"LIEUDOSSIER");
    if (avant11)
      s.Ajouter(TEnregistrementAncien(48).Cardinal32(0, 1).Octet(4, uint8_t(GL::LD_Stage)).Ansi(5, 43, u"L'entreprise"));
    else
      s.Ajouter(TEnregistrementAncien(87).Cardinal32(0, 1).Octet(4, uint8_t(GL::LD_Stage)).ChaineCourte(5, 40, u"L'entreprise"));
    ASSERT_EQ(e.Lire(u"LIEUDOSSIER", s.Octets(1)), u"");
    auto* t = e.Base.XiLieuDossier();
    EXPECT_EQ(e.Ligne(t, 1)->OrigineCreation, OL::OCLD_Expl_Stage_Entreprise);
    EXPECT_EQ(e.Ligne(t, 1)->Nom, avant11 ? u"En entreprise" : u"L'entreprise");
    EXPECT_EQ(t->NombreArticles(), 1) << "a table that held rows gets no examples";
  }
}

}  // namespace
}  // namespace formats::shared::dossier_anciens_test
