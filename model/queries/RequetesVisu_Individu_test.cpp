#include "model/queries/RequetesVisu_Individu.h"

#include <gtest/gtest.h>

#include "model/queries/EssaiVisu_test.h"
#include "model/queries/RequetesVisu_Authentifiants.h"
#include "model/queries/RequetesVisu_Coordonnees.h"
#include "model/queries/RequetesVisu_InspecteurPedagogique.h"
#include "model/queries/RequetesVisu_Personnel.h"
#include "model/queries/RequetesVisu_Professeur.h"
#include "model/queries/RequetesVisu_Profils.h"
#include "model/queries/RequetesVisu_Responsable.h"
#include "model/shared/TableQdr_FonctionPersonnel.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_Responsable.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"

namespace model::queries::requetes_visu_individu_test {
namespace {

namespace sh = model::shared;
using essai::Ligne;
using M = TypeModeNomEtPrenom;

class PersonDisplay : public essai::TBaseVisu {
 protected:
  Cardinal Civilite(const String& ANom) {
    return Ligne(Base->XiCivilite(), [&](sh::TypeCivilite& c) { c.Nom = ANom; });
  }
  Cardinal Responsable(const String& ANom, const String& APrenoms, Cardinal ACivilite) {
    return Ligne(Base->XiResponsable(), [&](sh::TypeResponsable& r) {
      r.Nom = ANom;
      r.Prenoms = APrenoms;
      r.NumeroCivilite = ACivilite;
    });
  }
  String Nom(Cardinal AResponsable, M AMode) {
    return Base->RequetesVisuResponsable()->StrNomEtPrenom(AResponsable, AMode);
  }
};

TEST_F(PersonDisplay, GuardianInEveryLayout) {
  const Cardinal dupont = Responsable(u"DUPONT", u"Jean Paul", Civilite(u" M. "));
  const struct {
    M Mode;
    const char16_t* Texte;
  } cas[] = {
      {M::MNP_Nom, u"DUPONT"},
      {M::MNP_Civ_Nom, u"M. DUPONT"},
      {M::MNP_Prenom, u"Jean Paul"},
      {M::MNP_Nom_Prenom, u"DUPONT Jean Paul"},
      {M::MNP_Civ_Nom_Prenom, u"M. DUPONT Jean Paul"},
      {M::MNP_Nom_IPrenom, u"DUPONT J."},
      {M::MNP_Civ_Nom_IPrenom, u"M. DUPONT J."},
      {M::MNP_INom_IPrenom, u"DJ"},
      {M::MNP_IPrenom_Nom, u"J. DUPONT"},
      {M::MNP_Civ_IPrenom_Nom, u"M. J. DUPONT"},
      {M::MNP_Prenom_Nom, u"Jean Paul DUPONT"},
      {M::MNP_Civ_Prenom_Nom, u"M. Jean Paul DUPONT"},
      {M::MNP_1er_Prenom, u"Jean Paul"},
      {M::MNP_2eme_Prenom, u""},
      {M::MNP_3eme_Prenom, u""},
      {M::MNP_Prenoms, u"Jean Paul"},
      {M::MNP_Nom_Prenoms, u"DUPONT Jean Paul"},
      {M::MNP_Civ_Nom_Prenoms, u"M. DUPONT Jean Paul"},
      {static_cast<M>(18), u""},
  };
  for (const auto& c : cas) EXPECT_EQ(Nom(dupont, c.Mode), c.Texte) << static_cast<int>(c.Mode);
  EXPECT_EQ(Base->RequetesVisuResponsable()->StrCivilite(dupont), u"M.");
  EXPECT_EQ(Nom(dupont + 100, M::MNP_Nom), u"");
  EXPECT_EQ(Base->RequetesVisuResponsable()->StrCivilite(dupont + 100), u"");
}

TEST_F(PersonDisplay, MissingPartsLeaveNoStrayBlankOrInitial) {
  const Cardinal sansCivilite = Responsable(u"DUPONT", u"jean", 0);
  const Cardinal sansPrenom = Responsable(u"DUPONT", u"", Civilite(u"Mme"));
  const Cardinal sansNom = Responsable(u"", u"Jean", Civilite(u"M."));
  EXPECT_EQ(Nom(sansCivilite, M::MNP_Civ_Nom), u"DUPONT");
  EXPECT_EQ(Nom(sansCivilite, M::MNP_Nom_IPrenom), u"DUPONT J.");  // the initial in upper case
  EXPECT_EQ(Nom(sansPrenom, M::MNP_Nom_IPrenom), u"DUPONT");
  EXPECT_EQ(Nom(sansPrenom, M::MNP_INom_IPrenom), u"D.");
  EXPECT_EQ(Nom(sansPrenom, M::MNP_Civ_Nom_Prenom), u"Mme DUPONT");
  EXPECT_EQ(Nom(sansNom, M::MNP_IPrenom_Nom), u"J.");
  EXPECT_EQ(Nom(sansNom, M::MNP_INom_IPrenom), u"J.");
  EXPECT_EQ(Nom(sansNom, M::MNP_Civ_Prenom_Nom), u"M. Jean");
  EXPECT_EQ(StrNomEtPrenomDePersonne(u"", u"", u"M.", M::MNP_Civ_Nom), u"M.");
  EXPECT_EQ(StrNomEtPrenomDePersonne(u"émile", u"élodie", u"", M::MNP_INom_IPrenom), u"ÉÉ");
}

TEST_F(PersonDisplay, EveryPersonTableAnswersTheRecipientInterface) {
  const Cardinal civ = Civilite(u"Mme");
  const Cardinal resp = Responsable(u"MARTIN", u"Anne", civ);
  const Cardinal prof = Ligne(Base->XiProfesseur(), [&](sh::TypeProfesseur& p) {
    p.Nom = u"DURAND";
    p.Prenom = u"Luc";
    p.NumeroCivilite = civ;
  });
  const Cardinal pers = Ligne(Base->XiPersonnel(), [&](sh::TypePersonnel& p) {
    p.Nom = u"PETIT";
    p.Prenom = u"Zoé";
    p.NumeroCivilite = civ;
  });
  const Cardinal ipr = Ligne(Base->XiInspecteurPedagogique(), [&](sh::TypeInspecteurPedagogique& p) {
    p.Nom = u"LEROY";
    p.Prenom = u"Marc";
    p.NumeroCivilite = civ;
  });
  const struct {
    objectdb::TRequetesXi* Objet;
    Cardinal Numero;
    const char16_t* Texte;
  } cas[] = {{Base->RequetesVisuResponsable(), resp, u"Mme MARTIN A."},
             {Base->RequetesVisuProfesseur(), prof, u"Mme DURAND L."},
             {Base->RequetesVisuPersonnel(), pers, u"Mme PETIT Z."},
             {Base->RequetesVisuInspecteurPedagogique(), ipr, u"Mme LEROY M."}};
  for (const auto& c : cas) {
    core::TRef<IRequetesVisuIndividuMessage> i = core::Interroger<IRequetesVisuIndividuMessage>(c.Objet);
    ASSERT_TRUE(i) << platform::Utf16VersUtf8(c.Texte);
    EXPECT_EQ(i->StrNomEtPrenom(c.Numero, M::MNP_Civ_Nom_IPrenom), c.Texte);
    EXPECT_EQ(i->StrCivilite(c.Numero), u"Mme");
  }
}

TEST_F(PersonDisplay, StaffFunctionAndCurrentRow) {
  const Cardinal fonction = Ligne(Base->XiFonctionPersonnel(), [](sh::TypeFonctionPersonnel& f) { f.Nom = u"CPE"; });
  const auto membre = [&](const String& ANom, Cardinal AFonction) {
    return Ligne(Base->XiPersonnel(), [&](sh::TypePersonnel& p) {
      p.Nom = ANom;
      p.NumeroFonction = AFonction;
    });
  };
  const Cardinal avec = membre(u"ROUX", fonction);
  const Cardinal supprimee = membre(u"BLANC", fonction + 50);  // its function row is gone
  const Cardinal sans = membre(u"NOIR", 0);
  TRequetesVisuPersonnel& v = *Base->RequetesVisuPersonnel();
  EXPECT_EQ(v.StrNomEtPrenomPersonnelNumero(avec, M::MNP_Nom, true), u"ROUX (CPE)");
  EXPECT_EQ(v.StrNomEtPrenomPersonnelNumero(avec, M::MNP_Nom, false), u"ROUX");
  EXPECT_EQ(v.StrNomEtPrenomPersonnelNumero(supprimee, M::MNP_Nom, true), u"BLANC ()");
  EXPECT_EQ(v.StrNomEtPrenomPersonnelNumero(sans, M::MNP_Nom, true), u"NOIR");
  EXPECT_EQ(v.StrNomEtPrenomPersonnelNumero(sans + 10, M::MNP_Nom, true), u"");
  EXPECT_EQ(v.StrFonctionPersonnelNumero(avec), u"CPE");
  EXPECT_EQ(v.StrFonctionPersonnelNumero(supprimee), u"");
  Base->XiPersonnel()->ArticleCourant = *Base->XiPersonnel()->Lire(avec);
  EXPECT_EQ(v.StrNomEtPrenomPersonnelCourant(M::MNP_Nom, true), u"ROUX (CPE)");
  EXPECT_EQ(v.StrFonctionPersonnelCourant(), u"CPE");
}

TEST_F(PersonDisplay, TeacherFieldsAndNameLists) {
  const auto prof = [&](const String& ANom, const String& APrenom) {
    return Ligne(Base->XiProfesseur(), [&](sh::TypeProfesseur& p) {
      p.Nom = ANom;
      p.Prenom = APrenom;
    });
  };
  const Cardinal zola = prof(u"ZOLA", u"Emile");
  const Cardinal hugo = prof(u"HUGO", u"Victor");
  TRequetesVisuProfesseur& v = *Base->RequetesVisuProfesseur();
  EXPECT_EQ(v.StrNomsEtPrenoms({}, M::MNP_Nom, u", ", false), u"");
  EXPECT_EQ(v.StrNomsEtPrenoms({zola, hugo}, M::MNP_Nom_IPrenom, u", ", false), u"ZOLA E., HUGO V.");
  EXPECT_EQ(v.StrNomsEtPrenoms({zola, hugo}, M::MNP_Nom, u"/", true), u"HUGO/ZOLA");
  // A missing teacher adds its separator alone; the end is trimmed.
  EXPECT_EQ(v.StrNomsEtPrenoms({zola, hugo + 100}, M::MNP_Nom, u" , ", false), u"ZOLA ,");

  EXPECT_EQ(v.StrNoteInspection(zola), u"0,00");
  sh::TypeProfesseur p = *Base->XiProfesseur()->Lire(zola);
  p.NoteInspection = 14.256;
  p.DateNaissance = platform::EncoderDate(1970, 3, 5);
  p.EchelonGrade = 7;
  EXPECT_EQ(v.StrNoteInspection(p), u"14,26");
  EXPECT_EQ(v.StrDateNaissance(p), u"05/03/1970");
  EXPECT_EQ(v.StrDateInspection(p), u"");
  EXPECT_EQ(v.StrEchelonGrade(p), u"7");
  EXPECT_EQ(v.StrEchelonGrade(zola), u"");
  EXPECT_EQ(v.StrNoteInspection(zola + 100), u"");
  // Without contact row the mobile prefix is the default one, shown only
  // when forced as there is no number.
  EXPECT_EQ(v.StrIndicatifTelephonePortable(zola), sh::TXiCoordonnees::IndicatifTelephoniqueParDefaut());
  EXPECT_EQ(v.StrIndicatifTelephonePortable(zola, false), u"");
  EXPECT_EQ(v.StrTelephonePortable(zola, TypeFormatTelephone::TFTP_FormatteAvecIndicatif), u"");
}

TEST_F(PersonDisplay, PickListsFollowTheirIndexes) {
  const Cardinal b = Responsable(u"BERT", u"Paul", 0);
  const Cardinal a = Responsable(u"ALBA", u"Rose", Civilite(u"Mme"));
  TListeTextesEtNumeros liste{{u"déjà là", 0}};
  Base->RequetesVisuResponsable()->ListeStrResponsables(liste);
  EXPECT_EQ(liste, (TListeTextesEtNumeros{{u"déjà là", 0}, {u"Mme ALBA Rose", a}, {u"BERT Paul", b}}));

  const Cardinal p2 = Ligne(Base->XiAutorisationProfesseur(), [](sh::TypeAutorisationProfesseur& p) {
    p.Libelle = u"ZZ profil";
  });
  TListeTextesEtNumeros profils;
  Base->RequetesVisuProfils()->RemplirListeLibelleAutorisationProfesseur(profils);
  ASSERT_FALSE(profils.empty());
  EXPECT_EQ(profils.back(), (TypeTexteEtNumero{u"ZZ profil", p2}));
  EXPECT_EQ(Base->RequetesVisuProfils()->StrLibelleAutorisationProfesseur(p2), u"ZZ profil");
}

// Letters print logins and initial passwords; pages only ever see the mask.
TEST_F(PersonDisplay, GuardianLoginsAreMaskedUnlessShown) {
  const Cardinal auth = Ligne(Base->XiAuthentifiant(), [](sh::TypeAuthentifiant& a) {
    a.Login = core::ChaineVersLoginCrypte(u"jdupont");
    a.MotDePasse = core::ChaineVersMotDePasseCrypteExact(u"s3cret");
    a.MasquerMDP = true;
  });
  const Cardinal avecLogin = Ligne(Base->XiResponsable(), [&](sh::TypeResponsable& r) {
    r.Nom = u"DUPONT";
    r.NumeroAuthentifiant = auth;
  });
  const Cardinal sansLogin = Responsable(u"SANS", u"", 0);
  TRequetesVisuAuthentifiants& v = *Base->RequetesVisuAuthentifiants();
  EXPECT_EQ(v.StrLoginDeResponsable(sansLogin, false), u"*****");
  EXPECT_EQ(v.StrLoginDeResponsable(avecLogin, false), u"*****");
  EXPECT_EQ(v.StrLoginDeResponsable(avecLogin, true), u"JDUPONT");
  EXPECT_EQ(v.StrLoginEnClairDeResponsable(avecLogin), u"JDUPONT");
  EXPECT_EQ(v.StrMotDePasseDeResponsable(avecLogin, true), u"*****");
  EXPECT_EQ(v.StrMotDePasseDeResponsable(avecLogin, false), u"s3cret");
  EXPECT_EQ(v.StrLoginENTDeResponsable(avecLogin, false), u"*****");
}

}  // namespace
}  // namespace model::queries::requetes_visu_individu_test
