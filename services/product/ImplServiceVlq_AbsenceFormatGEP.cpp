#include "services/product/ImplServiceVlq_AbsenceFormatGEP.h"

#include "model/schoollife/TableVlq_AbsenceFormatGEP.h"
#include "model/schoollife/TableVlq_MotifAbsenceEleve.h"
#include "model/schoollife/TableVlq_MotifRetard.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace sl = model::schoollife;
using core::TDateTime;
using sl::TypeGenreAbsence;

namespace {

sl::TXiAbsenceFormatGEP& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiAbsenceFormatGEP(); }

// The reason table of a row's genre.
objectdb::TXiClientServeur_& TableMotifs(objectdb::TBaseXi* ABase, TypeGenreAbsence AGenre) {
  model::queries::TBaseXiVlq& b = BaseVlq(ABase);
  if (AGenre == TypeGenreAbsence::T_Retard) return *b.XiMotifRetard();
  return *b.XiMotifAbsenceEleve();
}

// A new row of that genre for the student, the reason checked against the
// genre's table, AComplement filling what the genre adds.
template <class F>
Cardinal CreerImportee(objectdb::TBaseXi* ABase, TypeGenreAbsence AGenre, Cardinal ANumeroEleve,
                       Cardinal ANumeroMotif, TDateTime ADebut, TDateTime AFin, F&& AComplement) {
  BaseVlq(ABase).XiEleve()->VerifierReference(ANumeroEleve, false);
  TableMotifs(ABase, AGenre).VerifierReference(ANumeroMotif, true);
  return shared::CreerArticle(Table(ABase), [&](sl::TypeAbsenceFormatGEP& a) {
    a.Genre = AGenre;
    a.NumeroEleve = ANumeroEleve;
    a.NumeroMotif = ANumeroMotif;
    a.DateHeureDebut = ADebut;
    a.DateHeureFin = AFin;
    AComplement(a);
  });
}

void ModifierMotif(objectdb::TBaseXi* ABase, Cardinal ANumero, Cardinal ANumeroMotif, TypeGenreAbsence AGenre) {
  TableMotifs(ABase, AGenre).VerifierReference(ANumeroMotif, true);
  shared::ModifierArticle(Table(ABase), ANumero, [&](sl::TypeAbsenceFormatGEP& a) {
    a.NumeroMotif = ANumeroMotif;
    a.Genre = AGenre;
  });
}

}  // namespace

TServiceAbsenceFormatGEP::TResultat TServiceAbsenceFormatGEP::CreerAbsence(Cardinal ANumeroEleve,
                                                                           Cardinal ANumeroMotif,
                                                                           TDateTime ADateHeureDebut,
                                                                           TDateTime ADateHeureFin,
                                                                           double ADjAjustees, Cardinal& ANumeroCree) {
  ANumeroCree = CreerImportee(FBaseXiVlq, TypeGenreAbsence::T_Absence, ANumeroEleve, ANumeroMotif, ADateHeureDebut,
                              ADateHeureFin,
                              [&](sl::TypeAbsenceFormatGEP& a) { a.DjAjustees = static_cast<float>(ADjAjustees); });
  return {};
}

TServiceAbsenceFormatGEP::TResultat TServiceAbsenceFormatGEP::CreerRetard(Cardinal ANumeroEleve, Cardinal ANumeroMotif,
                                                                          TDateTime ADateHeureDebut,
                                                                          TDateTime ADateHeureFin, Cardinal ANbRetards,
                                                                          Cardinal& ANumeroCree) {
  ANumeroCree = CreerImportee(FBaseXiVlq, TypeGenreAbsence::T_Retard, ANumeroEleve, ANumeroMotif, ADateHeureDebut,
                              ADateHeureFin, [&](sl::TypeAbsenceFormatGEP& a) { a.NbRetards = ANbRetards; });
  return {};
}

TServiceAbsenceFormatGEP::TResultat TServiceAbsenceFormatGEP::Modifier(
    Cardinal ANumeroAbsenceFormatGEP, const mc::TypeAbsenceFormatGEP& AAbsenceFormatGEP) {
  shared::ModifierEnregistrement(Table(FBaseXiVlq), ANumeroAbsenceFormatGEP,
                                 LigneDe<sl::TypeAbsenceFormatGEP>(AAbsenceFormatGEP));
  return {};
}

TServiceAbsenceFormatGEP::TResultat TServiceAbsenceFormatGEP::ModifierMotifAbsence(Cardinal ANumeroAbsenceFormatGEP,
                                                                                   Cardinal ANumeroMotif) {
  ModifierMotif(FBaseXiVlq, ANumeroAbsenceFormatGEP, ANumeroMotif, TypeGenreAbsence::T_Absence);
  return {};
}

TServiceAbsenceFormatGEP::TResultat TServiceAbsenceFormatGEP::ModifierMotifRetard(Cardinal ANumeroAbsenceFormatGEP,
                                                                                  Cardinal ANumeroMotif) {
  ModifierMotif(FBaseXiVlq, ANumeroAbsenceFormatGEP, ANumeroMotif, TypeGenreAbsence::T_Retard);
  return {};
}

TServiceAbsenceFormatGEP::TResultat TServiceAbsenceFormatGEP::ModifierDebut(Cardinal ANumeroAbsenceFormatGEP,
                                                                            TDateTime ADateHeureDebut) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroAbsenceFormatGEP,
                          [&](sl::TypeAbsenceFormatGEP& a) { a.DateHeureDebut = ADateHeureDebut; });
  return {};
}

TServiceAbsenceFormatGEP::TResultat TServiceAbsenceFormatGEP::ModifierFin(Cardinal ANumeroAbsenceFormatGEP,
                                                                          TDateTime ADateHeureFin) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroAbsenceFormatGEP,
                          [&](sl::TypeAbsenceFormatGEP& a) { a.DateHeureFin = ADateHeureFin; });
  return {};
}

TServiceAbsenceFormatGEP::TResultat TServiceAbsenceFormatGEP::ModifierDJ(Cardinal ANumeroAbsenceFormatGEP,
                                                                         double ADjAjustees) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroAbsenceFormatGEP,
                          [&](sl::TypeAbsenceFormatGEP& a) { a.DjAjustees = static_cast<float>(ADjAjustees); });
  return {};
}

TServiceAbsenceFormatGEP::TResultat TServiceAbsenceFormatGEP::ModifierNbrRetardFormatGEP(
    Cardinal ANumeroAbsenceFormatGEP, Cardinal ANbRetard) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroAbsenceFormatGEP,
                          [&](sl::TypeAbsenceFormatGEP& a) { a.NbRetards = ANbRetard; });
  return {};
}

TServiceAbsenceFormatGEP::TResultat TServiceAbsenceFormatGEP::Supprimer(Cardinal ANumeroAbsenceFormatGEP) {
  sl::TXiAbsenceFormatGEP& t = Table(FBaseXiVlq);
  t.VerifierReference(ANumeroAbsenceFormatGEP, false);
  t.DetruireCS(ANumeroAbsenceFormatGEP);
  return {};
}

TServiceAbsenceFormatGEP::TResultat TServiceAbsenceFormatGEP::SupprimerToutesLes(TOption AOption) {
  return shared::SupprimerToutes(Table(FBaseXiVlq), AOption, [&](Cardinal n) { return Supprimer(n); });
}

TServiceAbsenceFormatGEP::TResultat TServiceAbsenceFormatGEP::SupprimerTableau(
    const TNumeros& ATableauAbsencesFormatGEP, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableauAbsencesFormatGEP, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product
