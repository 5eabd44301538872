// The teachers' one-value setters as one table: for each, a good value is
// stored (a long text cut to its field's capacity), a bad one is refused
// with its table's message and changes nothing, a missing teacher is
// refused, and the empty teacher is refused unless the setter skips the
// check, in which case it changes too.
#include <gmock/gmock.h>

#include <functional>

#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_ContraintesProfesseur.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_Discipline.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_FonctionProf.h"
#include "model/shared/TableQdr_Grade.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_ModaliteAffectation.h"
#include "model/shared/TableQdr_ModaliteService.h"
#include "model/shared/TableQdr_NatureSupport.h"
#include "model/shared/TableQdr_Pays.h"
#include "model/shared/TableQdr_Statut.h"
#include "model/shared/TableQdr_Ville.h"
#include "platform/Texte.h"
#include "services/shared/EssaiPersonnes_test.h"
#include "services/shared/ImplServiceQdr_Professeur.h"

namespace services::shared::essai::impl_service_qdr_professeur_modificateurs_test {
namespace {

constexpr const char* kParDefaut = "Le traitement n'est pas autorisé sur un article par défaut";
constexpr const char* kProfesseurInexistant = "TXiProfesseur Article inexistant";
constexpr Cardinal kAbsent = 987654;

using TAppel = std::function<void(TServiceProfesseur&, Cardinal)>;
using TLecture = std::function<std::string(Cardinal)>;

struct TCas {
  std::string Operation;
  TAppel Bon;           // sets the good value
  TLecture Lu;          // what the teacher holds, as text
  std::string Attendu;  // after Bon
  TAppel Mauvais = {};  // none when every value of the type is good
  std::string Refus = {};
  bool SansVerification = false;  // the setter changes a built-in teacher too

  TCas Refuse(TAppel AMauvais, std::string ARefus) && {
    Mauvais = std::move(AMauvais);
    Refus = std::move(ARefus);
    return std::move(*this);
  }
  TCas NonVerifie() && {
    SansVerification = true;
    return std::move(*this);
  }
};

template <class T>
std::string Texte(const T& A) {
  if constexpr (std::is_same_v<T, bool>)
    return A ? "true" : "false";
  else if constexpr (std::is_enum_v<T>)
    return std::to_string(static_cast<int>(A));
  else if constexpr (std::is_arithmetic_v<T>)
    return std::to_string(A);
  else
    return platform::U8(String(A));
}
// ACapacite + 3 letters: the field keeps the first ACapacite.
String Long(size_t ACapacite) {
  String r;
  for (size_t i = 0; i < ACapacite + 3; ++i) r += char16_t(u'a' + i % 26);
  return r;
}
std::string Coupe(size_t ACapacite) { return Texte(Long(ACapacite).substr(0, ACapacite)); }
// Distinct names in capitals: the name and first name are a unique key.
String NomDeProf(size_t i) { return u"PROF" + String(1, char16_t(u'A' + i / 26)) + char16_t(u'A' + i % 26); }

class TModificateursProfesseur : public TEssaiPersonnes {
 protected:
  TModificateursProfesseur() {
    Persister(Net, Base.get(), Base->XiProfesseur(), u"Professeur");
    Persister(Net, Base.get(), Base->XiContraintesProfesseur(), u"ContraintesProfesseur");
    Persister(Net, Base.get(), Base->XiCivilite(), u"Civilite");
    Persister(Net, Base.get(), Base->XiStatut(), u"Statut");
    Persister(Net, Base.get(), Base->XiMatiere(), u"Matiere");
    Persister(Net, Base.get(), Base->XiEtablissement(), u"Etablissement");
    Persister(Net, Base.get(), Base->XiInspecteurPedagogique(), u"InspecteurPedagogique");
    Persister(Net, Base.get(), Base->XiGrade(), u"Grade");
    Persister(Net, Base.get(), Base->XiModaliteAffectation(), u"ModaliteAffectation");
    Persister(Net, Base.get(), Base->XiModaliteService(), u"ModaliteService");
    Persister(Net, Base.get(), Base->XiFonctionProf(), u"FonctionProf");
    Persister(Net, Base.get(), Base->XiNatureSupport(), u"NatureSupport");
    // The rows a new teacher names: the definitive status, profile 1, the empty subject.
    Ligne(Base->XiStatut(), [](sh::TypeStatut& x) { x.OrigineCreation = sh::TypeOrigineCreationStatutProfesseur::OCST_Pre_Definitif; });
    Ligne(Base->XiAutorisationProfesseur(), [](sh::TypeAutorisationProfesseur& x) {
      x.OrigineCreation = sh::TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1;
    });
    Base->XiMatiere()->SetNumeroArticleVide(Ligne(Base->XiMatiere(), [](sh::TypeMatiere&) {}));
    Faux.Recenser<mc::IServicePhotos>().Journaliser = false;
    Profs = CreerService<TServiceProfesseur>(&Liste, Base.get(), &Net).Get();
  }

  Cardinal Cree(const String& ANom, const String& APrenom) {
    Cardinal n = 0;
    Profs->Creer(ANom, APrenom, n);
    return n;
  }
  sh::TypeProfesseur Prof(Cardinal n) { return Base->XiProfesseur()->Get(n); }
  // The teacher's contact row, blank when he names none.
  sh::TypeCoordonnees Contact(Cardinal n) {
    sh::TypeCoordonnees c;
    if (!Base->XiCoordonnees()->TryGet(Prof(n).NumeroCoordonnees, c)) Base->XiCoordonnees()->InitialiserArticle(c);
    return c;
  }
  template <class X>
  Cardinal Nouvelle(X* ATable) {
    return Ligne(ATable, [](auto&) {});
  }
  // Every value the cases read, the contact row named and the number of contact rows.
  std::string Empreinte(const std::vector<TCas>& ACas, Cardinal ANumero) {
    std::string r = std::to_string(Base->XiCoordonnees()->NombreArticles()) + "|" +
                    std::to_string(Prof(ANumero).NumeroCoordonnees);
    for (const TCas& c : ACas) r += "|" + c.Lu(ANumero);
    return r;
  }

  TServiceProfesseur* Profs = nullptr;
};

#define APPEL(Operation, Valeur) [=](TServiceProfesseur& s, Cardinal n) { s.Operation(n, Valeur); }
#define CHAMP(Champ) [this](Cardinal n) { return Texte(Prof(n).Champ); }
#define CONTACT(Expression) [this](Cardinal n) { const sh::TypeCoordonnees c = Contact(n); return Texte(Expression); }

TEST_F(TModificateursProfesseur, EachSetterStoresAGoodValueRefusesABadOneAndGuardsTheEmptyTeacher) {
  const Cardinal civilite = Nouvelle(Base->XiCivilite()), statut = Nouvelle(Base->XiStatut()),
                 etablissement = Nouvelle(Base->XiEtablissement()),
                 inspecteur = Nouvelle(Base->XiInspecteurPedagogique()), matiere = Nouvelle(Base->XiMatiere()),
                 profil = Nouvelle(Base->XiAutorisationProfesseur()), grade = Nouvelle(Base->XiGrade()),
                 affectation = Nouvelle(Base->XiModaliteAffectation()),
                 modalite = Nouvelle(Base->XiModaliteService()), fonction = Nouvelle(Base->XiFonctionProf()),
                 nature = Nouvelle(Base->XiNatureSupport()), discipline = Nouvelle(Base->XiDiscipline()),
                 ville = Nouvelle(Base->XiVille()), pays = Nouvelle(Base->XiPays());
  const auto Absente = [](const char* ATable) { return std::string(ATable) + " Article inexistant"; };
  constexpr double kDate = 45000.25;
  const std::vector<TCas> cas = {
      // The teacher row.
      {"ModifierAbreviationNom", APPEL(ModifierAbreviationNom, Long(5)), CHAMP(AbreviationNom), Coupe(5)},
      {"ModifierInfos", APPEL(ModifierInfos, Long(40)), CHAMP(Infos), Coupe(40)},
      TCas{"ModifierCivilite", APPEL(ModifierCivilite, civilite), CHAMP(NumeroCivilite), Texte(civilite)}
          .Refuse(APPEL(ModifierCivilite, kAbsent), Absente("TXiCivilite")),
      TCas{"ModifierDiscipline", APPEL(ModifierDiscipline, discipline), CHAMP(NumeroDiscipline), Texte(discipline)}
          .Refuse(APPEL(ModifierDiscipline, kAbsent), "Erreur de référencement : TXiProfesseur : (null_ok) NumeroDiscipline -> TXiDiscipline"),
      TCas{"ModifierStatut", APPEL(ModifierStatut, statut), CHAMP(NumeroStatut), Texte(statut)}
          .Refuse(APPEL(ModifierStatut, 0), Absente("TXiStatut")),
      TCas{"ModifierStatut", APPEL(ModifierStatut, statut), CHAMP(NumeroStatut), Texte(statut)}
          .Refuse(APPEL(ModifierStatut, kAbsent), Absente("TXiStatut")),
      {"ModifierRemplacantPotentiel", APPEL(ModifierRemplacantPotentiel, true), CHAMP(RemplacantPotentiel), "true"},
      {"ModifierNombreHeuresP1", APPEL(ModifierNombreHeuresP1, 17u), CHAMP(NombreHeuresP1), "17"},
      {"ModifierDateNaissance", APPEL(ModifierDateNaissance, kDate), CHAMP(DateNaissance), Texte(kDate)},
      {"ModifierLieuNaissance", APPEL(ModifierLieuNaissance, Long(30)), CHAMP(LieuNaissance), Coupe(30)},
      {"ModifierDiplome", APPEL(ModifierDiplome, Long(60)), CHAMP(Diplome), Coupe(60)},
      TCas{"ModifierEtablissementVS", APPEL(ModifierEtablissementVS, etablissement), CHAMP(NumeroEtablissementVS),
           Texte(etablissement)}
          .Refuse(APPEL(ModifierEtablissementVS, kAbsent), Absente("TXiEtablissement")),
      {"ModifierCommentaire", APPEL(ModifierCommentaire, Long(255)), CHAMP(Commentaire), Coupe(255)},
      {"ModifierDateEntreeEchelon", APPEL(ModifierDateEntreeEchelon, kDate), CHAMP(DateEntreeEchelon), Texte(kDate)},
      {"ModifierNoteInspection", APPEL(ModifierNoteInspection, 14.5), CHAMP(NoteInspection), Texte(14.5)},
      TCas{"ModifierInspecteur", APPEL(ModifierInspecteur, inspecteur), CHAMP(NumeroInspecteur), Texte(inspecteur)}
          .Refuse(APPEL(ModifierInspecteur, kAbsent), Absente("TXiInspecteurPedagogique")),
      {"ModifierNumeroInsee", APPEL(ModifierNumeroInsee, Long(13)), CHAMP(NumeroInsee), Coupe(13)},
      TCas{"ModifierMatierePref", APPEL(ModifierMatierePref, matiere), CHAMP(NumeroMatierePref), Texte(matiere)}
          .Refuse(APPEL(ModifierMatierePref, kAbsent), Absente("TXiMatiere")),
      TCas{"ModifierAutorisation", APPEL(ModifierAutorisation, profil), CHAMP(NumeroAutorisation), Texte(profil)}
          .Refuse(APPEL(ModifierAutorisation, kAbsent), Absente("TXiAutorisationProfesseur"))
          .NonVerifie(),
      {"ModifierNomJeuneFille", APPEL(ModifierNomJeuneFille, Long(30)), CHAMP(NomJeuneFille), Coupe(30)},
      TCas{"ModifierGrade", APPEL(ModifierGrade, grade), CHAMP(NumeroGrade), Texte(grade)}
          .Refuse(APPEL(ModifierGrade, kAbsent), "Erreur de référencement : TXiProfesseur : (null_ok) NumeroGrade -> TXiGrade"),
      {"ModifierEchelonGrade", APPEL(ModifierEchelonGrade, 9u), CHAMP(EchelonGrade), "9"},
      TCas{"ModifierModaliteAffectation", APPEL(ModifierModaliteAffectation, affectation),
           CHAMP(NumeroModaliteAffectation), Texte(affectation)}
          .Refuse(APPEL(ModifierModaliteAffectation, kAbsent), Absente("TXiModaliteAffectation")),
      TCas{"ModifierModaliteService", APPEL(ModifierModaliteService, modalite), CHAMP(NumeroModaliteService),
           Texte(modalite)}
          .Refuse(APPEL(ModifierModaliteService, kAbsent), Absente("TXiModaliteService")),
      TCas{"ModifierFonctionProf", APPEL(ModifierFonctionProf, fonction), CHAMP(NumeroFonctionProf), Texte(fonction)}
          .Refuse(APPEL(ModifierFonctionProf, kAbsent), Absente("TXiFonctionProf")),
      TCas{"ModifierNatureSupport", APPEL(ModifierNatureSupport, nature), CHAMP(NumeroNatureSupport), Texte(nature)}
          .Refuse(APPEL(ModifierNatureSupport, kAbsent), Absente("TXiNatureSupport")),
      TCas{"ModifierDisciplineRecrut", APPEL(ModifierDisciplineRecrut, discipline), CHAMP(NumeroDisciplineRecrut),
           Texte(discipline)}
          .Refuse(APPEL(ModifierDisciplineRecrut, kAbsent), Absente("TXiDiscipline")),
      {"ModifierSupport", APPEL(ModifierSupport, static_cast<mc::TypeSupport>(sh::TypeSupport::Gele)), CHAMP(Support), "2"},
      {"ModifierDateGrade", APPEL(ModifierDateGrade, kDate), CHAMP(DateGrade), Texte(kDate)},
      {"ModifierDateAffectation", APPEL(ModifierDateAffectation, kDate), CHAMP(DateAffectation), Texte(kDate)},
      {"ModifierDateInspection", APPEL(ModifierDateInspection, kDate), CHAMP(DateInspection), Texte(kDate)},
      TCas{"ModifierNumeroGeneration", APPEL(ModifierNumeroGeneration, 3u), CHAMP(NumeroGeneration), "3"}.NonVerifie(),
      {"ModifierNUMEN", APPEL(ModifierNUMEN, Long(16)), CHAMP(NUMEN), Coupe(16)},
      TCas{"ModifierAutorisationConsultationCDT", APPEL(ModifierAutorisationConsultationCDT, true),
           CHAMP(ConsultationCDTAutorisee), "true"}
          .NonVerifie(),
      {"ModifierDestinataireInfosGenerales", APPEL(ModifierDestinataireInfosGenerales, false),
       CHAMP(DestinataireInfosGenerales), "false"},
      {"ModifierDestinataireInfosParent", APPEL(ModifierDestinataireInfosParent, true), CHAMP(DestinataireInfosParent),
       "true"},
      // The teacher's contact row, created on the first value.
      {"ModifierAdresse1", APPEL(ModifierAdresse1, String(u"1 rue Haute")), CONTACT(String(c.Adresse1)), "1 rue Haute"},
      {"ModifierAdresse2", APPEL(ModifierAdresse2, String(u"Bât. B")), CONTACT(String(c.Adresse2)), "Bât. B"},
      {"ModifierAdresse3", APPEL(ModifierAdresse3, String(u"3e étage")), CONTACT(String(c.Adresse3)), "3e étage"},
      {"ModifierAdresse4", APPEL(ModifierAdresse4, String(u"Porte 4")), CONTACT(String(c.Adresse4)), "Porte 4"},
      {"ModifierCodePostal", APPEL(ModifierCodePostal, String(u"75011")), CONTACT(String(c.CodePostal)), "75011"},
      TCas{"ModifierVille", APPEL(ModifierVille, ville), CONTACT(c.NumeroVille), Texte(ville)}
          .Refuse(APPEL(ModifierVille, kAbsent), "Erreur de référencement : TXiCoordonnees : (null_ok) NumeroVille -> TXiVille"),
      TCas{"ModifierPays", APPEL(ModifierPays, pays), CONTACT(c.NumeroPays), Texte(pays)}
          .Refuse(APPEL(ModifierPays, kAbsent), "Erreur de référencement : TXiCoordonnees : (null_ok) NumeroPays -> TXiPays"),
      {"ModifierTelephoneFixe", APPEL(ModifierTelephoneFixe, String(u"0140000000")), CONTACT(String(c.TelephoneFixe)),
       "0140000000"},
      {"ModifierTelephonePortable", APPEL(ModifierTelephonePortable, String(u"0612345678")),
       CONTACT(String(c.TelephonePortable.Numero)), "0612345678"},
      {"ModifierIndicatif", APPEL(ModifierIndicatif, String(u"+32")), CONTACT(String(c.TelephonePortable.Indicatif)),
       "+32"},
      {"ModifierEmail", APPEL(ModifierEmail, String(u"j.dupont@example.org")), CONTACT(String(c.EMail)),
       "j.dupont@example.org"},
      {"ModifierAccepteSMS", APPEL(ModifierAccepteSMS, true), CONTACT(c.SMSAutorise), "true"},
      {"ModifierAccepteEmail", APPEL(ModifierAccepteEmail, true), CONTACT(c.EMailAutorise), "true"},
      {"ModifierAccepteCourrier", APPEL(ModifierAccepteCourrier, false), CONTACT(c.CourrierPapierAutorise), "false"},
  };

  const Cardinal vide = Cree(u"VIDE", u"");
  Base->XiProfesseur()->SetNumeroArticleVide(vide);
  size_t rang = 0;
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Operation);
    const Cardinal n = Cree(NomDeProf(rang++), u"Jean");
    // The good value is a change.
    EXPECT_NE(c.Lu(n), c.Attendu);
    EXPECT_EQ(Message([&] { c.Bon(*Profs, n); }), "no exception");
    EXPECT_EQ(c.Lu(n), c.Attendu);
    if (c.Mauvais) {
      const std::string avant = Empreinte(cas, n);
      EXPECT_EQ(Message([&] { c.Mauvais(*Profs, n); }), c.Refus);
      EXPECT_EQ(Empreinte(cas, n), avant);
    }
    const std::string avant = Empreinte(cas, vide);
    if (c.SansVerification) {
      EXPECT_EQ(Message([&] { c.Bon(*Profs, vide); }), "no exception");
      EXPECT_EQ(c.Lu(vide), c.Attendu);
    } else {
      EXPECT_EQ(Message([&] { c.Bon(*Profs, vide); }), kParDefaut);
      EXPECT_EQ(Empreinte(cas, vide), avant);
    }
    EXPECT_EQ(Message([&] { c.Bon(*Profs, kAbsent); }), kProfesseurInexistant);
    EXPECT_FALSE(Net.EnTransaction());
  }
}

#undef CONTACT
#undef CHAMP
#undef APPEL

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_professeur_modificateurs_test
