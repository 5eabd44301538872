#pragma once
// Teachers as pages, lists and letters show them: names in every layout,
// their career fields, and their contact fields. Dates are in the fixed
// short format (dd/mm/yyyy) and empty when 0; the inspection mark has two
// decimals and the program's decimal separator. Holds the tables and
// display objects it reads, owns none.
#include "model/queries/RequetesVisu_Coordonnees.h"
#include "model/queries/RequetesVisu_Individu.h"
#include "model/queries/RequetesVisu_InspecteurPedagogique.h"
#include "model/shared/TableQdr_Professeur.h"
#include "objectdb/CollectionsJournalisees.h"

namespace model::queries {

class TRequetesVisuProfesseur
    : public TRequetesVisuIndividu<model::shared::TXiProfesseur, &model::shared::TypeProfesseur::Prenom> {
 public:
  using TypeProfesseur = model::shared::TypeProfesseur;

  TRequetesVisuProfesseur(model::shared::TXiProfesseur* ATableProfesseur,
                          model::shared::TXiDiscipline* ATableDiscipline, model::shared::TXiGrade* ATableGrade,
                          model::shared::TXiModaliteService* ATableModaliteService,
                          model::shared::TXiModaliteAffectation* ATableModaliteAffectation,
                          TRequetesVisuCoordonnees* ARequetesVisuCoordonnees,
                          TRequetesVisuCivilite* ARequetesVisuCivilite,
                          TRequetesVisuInspecteurPedagogique* ARequetesVisuInspecteurPedagogique)
      : TRequetesVisuIndividu(ATableProfesseur, ARequetesVisuCivilite),
        FTableDiscipline(ATableDiscipline),
        FTableGrade(ATableGrade),
        FTableModaliteService(ATableModaliteService),
        FTableModaliteAffectation(ATableModaliteAffectation),
        FRequetesVisuCoordonnees(ARequetesVisuCoordonnees),
        FRequetesVisuInspecteurPedagogique(ARequetesVisuInspecteurPedagogique) {}

  String StrNom(const TypeProfesseur& P) const { return StrNomEtPrenom(P, TypeModeNomEtPrenom::MNP_Nom); }
  String StrPrenom(const TypeProfesseur& P) const { return StrNomEtPrenom(P, TypeModeNomEtPrenom::MNP_Prenom); }
  // The names joined by ASeparateur, in the order of the index over name
  // and first name when ATrier (which keeps the existing teachers only);
  // a missing teacher adds an empty name. Trimmed at the end.
  String StrNomsEtPrenoms(const objectdb::TCardinalDynArray& ANumeros, TypeModeNomEtPrenom AMode,
                          StringView ASeparateur, bool ATrier);

  String StrNomJeuneFille(const TypeProfesseur& P) const { return P.NomJeuneFille.TexteSansControle(); }
  String StrNumeroInsee(const TypeProfesseur& P) const { return P.NumeroInsee.TexteSansControle(); }
  String StrNUMEN(const TypeProfesseur& P) const { return P.NUMEN.TexteSansControle(); }
  String StrLieuNaissance(const TypeProfesseur& P) const { return P.LieuNaissance.TexteSansControle(); }
  String StrDiplome(const TypeProfesseur& P) const { return P.Diplome.TexteSansControle(); }
  String StrDateNaissance(const TypeProfesseur& P) const { return StrDate(P.DateNaissance); }
  String StrDateGrade(const TypeProfesseur& P) const { return StrDate(P.DateGrade); }
  String StrDateEntreeEchelon(const TypeProfesseur& P) const { return StrDate(P.DateEntreeEchelon); }
  String StrDateAffectation(const TypeProfesseur& P) const { return StrDate(P.DateAffectation); }
  String StrDateInspection(const TypeProfesseur& P) const { return StrDate(P.DateInspection); }
  // Empty when 0.
  String StrEchelonGrade(const TypeProfesseur& P) const;
  // Also when never inspected: "0,00".
  String StrNoteInspection(const TypeProfesseur& P) const;
  String StrGrade(const TypeProfesseur& P) const;
  String StrModaliteService(const TypeProfesseur& P) const;
  String StrModaliteAffectation(const TypeProfesseur& P) const;
  // The recruitment discipline's code, three blanks, its label.
  String StrDisciplineRecrut(const TypeProfesseur& P) const;
  String StrNomInspecteur(const TypeProfesseur& P, TypeModeNomEtPrenom AMode) const;

#define QUORVEL_PAR_NUMERO(Champ)                          \
  String Champ(Cardinal ANumero) const {                   \
    const TypeProfesseur* p = FTable->Lire(ANumero);       \
    return p ? Champ(*p) : String();                       \
  }
  QUORVEL_PAR_NUMERO(StrNom)
  QUORVEL_PAR_NUMERO(StrPrenom)
  QUORVEL_PAR_NUMERO(StrNomJeuneFille)
  QUORVEL_PAR_NUMERO(StrNumeroInsee)
  QUORVEL_PAR_NUMERO(StrNUMEN)
  QUORVEL_PAR_NUMERO(StrLieuNaissance)
  QUORVEL_PAR_NUMERO(StrDiplome)
  QUORVEL_PAR_NUMERO(StrDateNaissance)
  QUORVEL_PAR_NUMERO(StrDateGrade)
  QUORVEL_PAR_NUMERO(StrDateEntreeEchelon)
  QUORVEL_PAR_NUMERO(StrDateAffectation)
  QUORVEL_PAR_NUMERO(StrDateInspection)
  QUORVEL_PAR_NUMERO(StrEchelonGrade)
  QUORVEL_PAR_NUMERO(StrNoteInspection)
  QUORVEL_PAR_NUMERO(StrGrade)
  QUORVEL_PAR_NUMERO(StrModaliteService)
  QUORVEL_PAR_NUMERO(StrModaliteAffectation)
  QUORVEL_PAR_NUMERO(StrDisciplineRecrut)
#undef QUORVEL_PAR_NUMERO
  String StrNomInspecteur(Cardinal ANumero, TypeModeNomEtPrenom AMode) const;

  // --- contact fields, from the teacher's contact row or, without one, from
  // a new contact row (so the default prefix shows)
  String StrAdresse1(Cardinal ANumero) const { return Coordonnees(ANumero).Adresse1; }
  String StrAdresse2(Cardinal ANumero) const { return Coordonnees(ANumero).Adresse2; }
  String StrAdresse3(Cardinal ANumero) const { return Coordonnees(ANumero).Adresse3; }
  String StrAdresse4(Cardinal ANumero) const { return Coordonnees(ANumero).Adresse4; }
  String StrCodePostal(Cardinal ANumero) const { return Coordonnees(ANumero).CodePostal; }
  String StrIndicatifTelephonePortable(Cardinal ANumero) const {
    return Coordonnees(ANumero).TelephonePortable.Indicatif;
  }
  // Unless AForcer, only beside a mobile number.
  String StrIndicatifTelephonePortable(Cardinal ANumero, bool AForcer) const;
  String StrVille(Cardinal ANumero) const { return FRequetesVisuCoordonnees->StrVille(NumeroCoordonnees(ANumero)); }
  String StrDepartement(Cardinal ANumero) const {
    return FRequetesVisuCoordonnees->StrDepartement(NumeroCoordonnees(ANumero));
  }
  String StrPays(Cardinal ANumero) const { return FRequetesVisuCoordonnees->StrPays(NumeroCoordonnees(ANumero)); }
  String StrEMail(Cardinal ANumero) const { return FRequetesVisuCoordonnees->StrEmail(NumeroCoordonnees(ANumero)); }
  String StrTelephoneFixe(Cardinal ANumero, bool AFormatte) const {
    return FRequetesVisuCoordonnees->StrTelFixe(NumeroCoordonnees(ANumero), AFormatte);
  }
  String StrTelephonePortable(Cardinal ANumero, TypeFormatTelephone AFormat) const {
    return FRequetesVisuCoordonnees->StrTelPortable(NumeroCoordonnees(ANumero), AFormat);
  }

 private:
  static String StrDate(core::TDateTime ADate);
  model::shared::TypeCoordonnees Coordonnees(Cardinal ANumero) const { return FTable->GetCoordonnees(ANumero); }
  Cardinal NumeroCoordonnees(Cardinal ANumero) const {
    const TypeProfesseur* p = FTable->Lire(ANumero);
    return p ? p->NumeroCoordonnees : 0;
  }

  model::shared::TXiDiscipline* FTableDiscipline;                            // not owned
  model::shared::TXiGrade* FTableGrade;                                      // not owned
  model::shared::TXiModaliteService* FTableModaliteService;                  // not owned
  model::shared::TXiModaliteAffectation* FTableModaliteAffectation;          // not owned
  TRequetesVisuCoordonnees* FRequetesVisuCoordonnees;                        // not owned
  TRequetesVisuInspecteurPedagogique* FRequetesVisuInspecteurPedagogique;  // not owned
};

}  // namespace model::queries
