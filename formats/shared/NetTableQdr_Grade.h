#pragma once
// GRADE: teachers' grades, a packed layout of ident, one-byte origin and label.
// The timetabling product's older layouts carry no origin: it comes from the label.
#include "formats/shared/NetTableQdr_ListePersonnelAncienne.h"
#include "model/shared/TableQdr_Grade.h"

namespace formats::shared {

QUORVEL_TABLES_DU_MODELE(Grade)

// The origin an old label names ("PEGC" 1, "AGREGE" 2, "AE" 3), else the user's.
model::shared::TypeOrigineCreationGrade OrigineCreationGradeDuLibelle(const String& ALibelle);

// ---- layouts, each old one after the next ----

struct TypeNetGrade : liste_personnel::TCourante<model::shared::TypeOrigineCreationGrade> {};
struct TypeNetGradeZKTAvant1600
    : TAvant<TypeNetGrade, 56, liste_personnel::TAvant1600<25, &OrigineCreationGradeDuLibelle>> {};
struct TypeNetGradeZKTAvant1500 : TAvant<TypeNetGradeZKTAvant1600, 32, liste_personnel::TAvant1500> {};

QUORVEL_LISTE_PERSONNEL_CLASSES(Grade, TypeGrade)

// The built-in grades, by their labels' keys.
inline constexpr TArticleInitialParTexte<model::shared::TypeOrigineCreationGrade> kGradesPreExistants[] = {
    {model::shared::TypeOrigineCreationGrade::OCG_Pre_PEGC, u"WinGrade/PEGC"},
    {model::shared::TypeOrigineCreationGrade::OCG_Pre_AGREGE, u"WinGrade/AGREGE"},
    {model::shared::TypeOrigineCreationGrade::OCG_Pre_AE, u"WinGrade/AE"}};
using TGestionnaireArticlesInitiauxGrade =
    TGestionnaireArticlesInitiauxParTexte<TXiGrade, model::contracts::IServiceGrade, kGradesPreExistants>;

objectdb::TNetXi* InstancierGrade(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
