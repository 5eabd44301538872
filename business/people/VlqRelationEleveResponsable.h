#pragma once
// The links of students with their guardians over the current base: one
// link by its pair, the lists of a student (ascending guardian number), of a
// guardian (ascending student number) and of a class over the school year,
// the role tests, the mail-merge recipients by channel, the SMS checks over
// the guardians of arrays of students, and the extraction of the guardians
// of a class by kind. Lists hold each guardian or student once, at its first
// place, unless said otherwise; arrays are emptied first. Walks go through
// search cursors: the tables' cursors never move.
#include "business/people/CadreObjetsVlq.h"
#include "core/Ensemble.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/contracts/Contrats.h"

namespace business::people {

using model::assessment::TypeRelationEleveResponsable;

// The channels a mail merge may use.
enum class TypeStatutRespPublipostage : core::Byte { SRP_NImporte, SRP_EMail, SRP_Courrier };
using TypeEnsStatutRespPublipostage = core::TEnsemble<TypeStatutRespPublipostage, 0, 2>;

// The guardians of a class a mail merge takes.
enum class TypeExtractionResp : core::Byte { ER_Tous, ER_Legaux, ER_1erLegal, ER_2emeLegal, ER_Autres, ER_EspaceParents };

class TRelationEleveResponsable {
 public:
  TRelationEleveResponsable() = delete;
  // 0 when the pair has no link.
  static Cardinal GetArticleNumero(Cardinal ANumeroEleve, Cardinal ANumeroResponsable);
  static Cardinal GetArticleNumero(Cardinal A_IBase, Cardinal ANumeroEleve, Cardinal ANumeroResponsable);
  static bool GetArticle(Cardinal ANumero, TypeRelationEleveResponsable& AArticle);
  static bool GetArticle(Cardinal A_IBase, Cardinal ANumero, TypeRelationEleveResponsable& AArticle);
  // Links have no built-in rows and nothing refers to them.
  static bool EstUnArticleParDefaut(const TypeRelationEleveResponsable&) { return false; }
  static bool EstUnArticleParDefaut(Cardinal) { return false; }
  static bool ArticleReference(Cardinal) { return false; }
  static bool SuppressionArticleImpossible(Cardinal) { return false; }
};

class TListeRelationEleveResponsable {
 public:
  TListeRelationEleveResponsable() = delete;
  // --- of a student, in ascending guardian number
  static TListeCardinal GetListeArticlesDEleve(Cardinal ANumeroEleve);
  static Cardinal RemplirTableauDArticlesDEleve(Cardinal ANumeroEleve, TCardinalDynArray& ATableauArticle);
  static TListeCardinal GetListeResponsablesDEleve(Cardinal ANumeroEleve);
  static Cardinal GetNombreResponsablesDEleve(Cardinal ANumeroEleve);
  static TCardinalDynArray GetEnsembleResponsablesDEleve(Cardinal ANumeroEleve);  // ascending
  static TListeCardinal GetListeArticlesDEleveEtResponsableLegal(Cardinal ANumeroEleve, Cardinal AResponsableLegal);
  static TListeCardinal GetListeResponsablesDEleveEtResponsableLegal(Cardinal ANumeroEleve,
                                                                     Cardinal AResponsableLegal);
  // The guardian of the last link of that value; 0 when none.
  static Cardinal GetNumeroResponsableLegal(Cardinal ANumeroEleve, Cardinal AResponsableLegal);
  static TListeCardinal GetListeResponsablesDEleveDestinataireInfosEleve(Cardinal ANumeroEleve);
  static TListeCardinal GetListeResponsablesDEleveDestinataireBulletin(Cardinal ANumeroEleve);
  static TListeCardinal GetListeResponsablesDEleveEtResponsableAccesEspaceParents(Cardinal ANumeroEleve);
  // Values 1, then 2, then 0; links of any other value left out.
  static TListeCardinal GetListeResponsablesDEleveOrderByRespLegal(Cardinal ANumeroEleve);
  // The first guardian of value 1, else 2, else 0; 0 when none.
  static Cardinal GetNoResponsableLegalDEleve(Cardinal ANumeroEleve);

  // --- of a guardian, in ascending student number
  static TListeCardinal GetListeArticlesDeResponsable(Cardinal ANumeroResponsable,
                                                      bool AUniquementSiAccesALEspaceParentsDeLEleve);
  static Cardinal RemplirTableauDArticlesDeResponsable(Cardinal ANumeroResponsable, TCardinalDynArray& ATableauArticle);
  static TListeCardinal GetListeElevesDeResponsable(Cardinal ANumeroResponsable,
                                                    bool AUniquementSiAccesALEspaceParentsDeLEleve);
  // The children the guardian sees in the parents' space.
  static TListeCardinal GetListeElevesDeResponsablePourEspace(Cardinal ANumeroResponsable);
  static TCardinalDynArray GetEnsembleElevesDeResponsable(Cardinal ANumeroResponsable);  // ascending
  static Cardinal RemplirTableauDElevesDeResponsable(Cardinal ANumeroResponsable, TCardinalDynArray& ATableauEleve);
  static Cardinal GetNombreDElevesDeResponsable(Cardinal ANumeroResponsable);

  // --- of a class: the guardians of its students over the school year,
  // student after student; class 0 gives every guardian in name order. With
  // AResponsableLegal1, only links of value 1 (class 0: the guardians that
  // are first legal guardian of some student).
  static TListeCardinal GetListeResponsablesDeCLasse(Cardinal ANumeroClasse, bool AResponsableLegal1 = false);
  // The same, only the extracted guardians.
  static TListeCardinal GetListeResponsablesExtraitDeCLasse(Cardinal ANumeroClasse, bool AResponsableLegal1 = false);
  // The mail merge's guardians of a class by kind. With AvecExtraction,
  // every guardian counts as extracted for the choice and the extraction
  // ends as exactly the chosen ones, before the parents'-space filter
  // (QueAccesNet: some link, with a class one of its students', grants the
  // space).
  static TListeCardinal GetListeResponsablesExtraitDeCLasse(Cardinal ANumeroClasse, TypeExtractionResp ATypeExtraction,
                                                            bool QueAccesNet, bool AvecExtraction);
};

class TGestionRelationEleveResponsable {
 public:
  TGestionRelationEleveResponsable() = delete;
  // Some guardian of that name has no link with the student.
  static bool IlExisteUnResponsableDeMemeNomNonLieALEleve(Cardinal ANumeroEleve, const String& ANom);
  // The value; 0 for a missing link.
  static Cardinal ResponsableLegal(Cardinal ANumero);
  static bool EstResponsableLegal1(const TypeRelationEleveResponsable& A) { return A.ResponsableLegal == 1; }
  static bool EstResponsableLegal2(const TypeRelationEleveResponsable& A) { return A.ResponsableLegal == 2; }
  static bool EstAutreResponsableLegal(const TypeRelationEleveResponsable& A) { return A.ResponsableLegal == 0; }
  static bool EstAutoriseAccesParents(const TypeRelationEleveResponsable& A) { return A.AccesEspaceParents; }
  // False for a missing link.
  static bool EstResponsableLegal1(Cardinal ANumero);
  static bool EstResponsableLegal2(Cardinal ANumero);
  static bool EstAutreResponsableLegal(Cardinal ANumero);
  static bool EstAutoriseAccesParents(Cardinal ANumero);
  static bool EstDestinataireBulletin(Cardinal ANumero);
  static bool EstDestinataireInfosEleve(Cardinal ANumero);
  static bool EstDestinataireInfosProfesseur(Cardinal ANumero);
  static bool AAccesALEspaceParents(Cardinal ANumero);
  // The student's links carrying the flag.
  static Cardinal GetNombreDestinataireBulletin(Cardinal ANumeroEleve);
  static Cardinal GetNombreDestinataireInfosEleve(Cardinal ANumeroEleve);
  static Cardinal GetNombreDestinataireInfosProfesseur(Cardinal ANumeroEleve);
  // A new link's default: the legal guardians see the parents' space.
  static bool InitialiseAccesALEspaceParents(Cardinal AResponsableLegal) {
    return AResponsableLegal == 1 || AResponsableLegal == 2;
  }
  static bool LEleveAAuMoinsUnResponsable(Cardinal ANumeroEleve);
  // The first and second legal guardians of the students who are not
  // archived, ascending, each once; the count. The flag does not change the
  // list.
  static Cardinal GetTableauResponsablesDElevePourExportSconet(bool AIncludeEleveSansClasse,
                                                               TCardinalDynArray& ATableauArticle);
};

class TPublipostageRelationEleveResponsable {
 public:
  TPublipostageRelationEleveResponsable() = delete;
  // The student's recipients of his information (of his bulletin) by
  // channel: any, else paper mail when the set has it and the guardian
  // allows it, else e-mail likewise.
  static TListeCardinal GetListeResponsablesDestinataireInfosEleveDEleve(Cardinal ANumeroEleve,
                                                                         TypeEnsStatutRespPublipostage AEnsStatut);
  static TListeCardinal GetListeResponsablesDestinataireBulletinDEleve(Cardinal ANumeroEleve,
                                                                       TypeEnsStatutRespPublipostage AEnsStatut);
  static Cardinal NombreResponsablesDestinataireInfosEleveDEleve(Cardinal ANumeroEleve,
                                                                 TypeEnsStatutRespPublipostage AEnsStatut);
  static Cardinal NombreResponsablesDestinataireBulletinDEleve(Cardinal ANumeroEleve,
                                                               TypeEnsStatutRespPublipostage AEnsStatut);
  // The student's guardians allowing SMS, in link order.
  static TListeCardinal GetListeResponsablesDestinataireSMSDEleve(Cardinal ANumeroEleve);
  static Cardinal NombreResponsablesDestinataireSMSDEleve(Cardinal ANumeroEleve);
  // The same, the first guardian of each spaced mobile number only (the
  // guardians without number share the empty one).
  static TListeCardinal GetListeResponsablesDestinataireSMSSansDoublonDEleve(Cardinal ANumeroEleve);
  static Cardinal NombreResponsablesDestinataireSMSSansDoublonDEleve(Cardinal ANumeroEleve);
  static bool AuMoinsUnResponsableAUneAdresseEmailDefinie(Cardinal ANumeroEleve);
  static bool AuMoinsUnResponsableDuTableauDEleveAUneAdresseEmailDefinie(const TCardinalDynArray& ATableauEleves);
  static bool AuMoinsUnResponsableDuTableauDEleveAUneAdresseEmailDefinie(const TypeTableauIndices& ATableauEleves);
  static bool LEleveNumeroNaPasDeResponsableAvecSMS(Cardinal ANumeroEleve);
  static bool AuMoinsUnResponsableDeLEleveAUnSMSCorrect(Cardinal ANumeroEleve);
  // Over the guardians of every student of the array, a guardian of two
  // students counted twice.
  static Cardinal NombreResponsablesDuTableauDELeveAyantUnNumeroSMSCorrect(const TCardinalDynArray& ATableauEleves);
  static Cardinal NombreResponsablesDuTableauDELeveAyantUnNumeroSMSCorrect(const TypeTableauIndices& ATableauEleves);
  static Cardinal NombreResponsablesDuTableauDELeveSansNumeroSMS(const TCardinalDynArray& ATableauEleves);
  static Cardinal NombreResponsablesDuTableauDELeveSansNumeroSMS(const TypeTableauIndices& ATableauEleves);
  static Cardinal NombreResponsablesDuTableauDELeveAvecNumeroSMSIncorrect(const TCardinalDynArray& ATableauEleves);
  static Cardinal NombreResponsablesDuTableauDELeveAvecNumeroSMSIncorrect(const TypeTableauIndices& ATableauEleves);
  static void ExtraireResponsablesAvecMauvaisSMSDuTableauDELeve(const TCardinalDynArray& ATableauEleves);
  static void ExtraireResponsablesAvecMauvaisSMSDuTableauDELeve(const TypeTableauIndices& ATableauEleves);
};

// The accessor of the link service (raises "Service non recensé {GUID}").
using model::contracts::GetServiceRelationEleveResponsable;
// SupprimerTableau with OOT_ContinuerSiErreur; true for an empty array
// without a call; false on an error result or any exception.
bool SupprimerTableauRelationEleveResponsable(const TCardinalDynArray& ATableau);

}  // namespace business::people
