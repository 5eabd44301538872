#pragma once
// The companies over the current base: lookups by name (with the accent
// flag, or the index's exact lookup for the parser), whether a row refers
// to a company, and the display texts.
#include "business/people/CadreObjetsVlq.h"
#include "model/contracts/Contrats.h"
#include "model/schoollife/TableVlq_Entreprise.h"

namespace business::people {

using model::contracts::GetServiceEntreprise;
using model::schoollife::TypeEntreprise;

class TEntreprise {
 public:
  TEntreprise() = delete;
  // The name cut to 50 characters; accents ignored. 0 when none.
  static Cardinal GetArticleNumero(const String& ARaisonSociale);
  // Accents significant: the index's exact lookup.
  static Cardinal GetArticleNumeroPourParseur(const String& ARaisonSociale);
  static bool Existe(const String& ARaisonSociale);
  // The company exists and a tutor, an internship or an offer names it.
  static bool ArticleReference(Cardinal ANumero);
  static bool SuppressionArticleImpossible(Cardinal ANumero) { return ArticleReference(ANumero); }
};

// Empty for 0 or a missing company.
class TChaineEntreprise : public TEntreprise {
 public:
  TChaineEntreprise() = delete;
  static String StrRaisonSociale(Cardinal ANumero);
  static String StrAdresse1(Cardinal ANumero);
  static String StrAdresse2(Cardinal ANumero);
  static String StrAdresse3(Cardinal ANumero);
  static String StrAdresse4(Cardinal ANumero);
  static String StrCodePostal(Cardinal ANumero);
  static String StrVille(Cardinal ANumero);
  static String StrNomResp(Cardinal ANumero);
  static String StrPrenomResp(Cardinal ANumero);
  static String StrPays(Cardinal ANumero);
  static String StrPays(const TypeEntreprise& AEntreprise);
  static String StrActivite(Cardinal ANumero);
  static String StrActivite(const TypeEntreprise& AEntreprise);
  static String StrCiviliteResp(Cardinal ANumero);
  static String StrCiviliteResp(const TypeEntreprise& AEntreprise);
  // With AAvecEspaces a non-empty number in blank-separated pairs.
  static String StrTelFixe(Cardinal ANumero, bool AAvecEspaces);
  static String StrTelFixe(const TypeEntreprise& AEntreprise, bool AAvecEspaces);
  static String StrFax(Cardinal ANumero, bool AAvecEspaces);
  static String StrFax(const TypeEntreprise& AEntreprise, bool AAvecEspaces);
  static String StrTelFixeResp(Cardinal ANumero, bool AAvecEspaces);
  static String StrTelFixeResp(const TypeEntreprise& AEntreprise, bool AAvecEspaces);
  static String StrFaxResp(Cardinal ANumero, bool AAvecEspaces);
  static String StrFaxResp(const TypeEntreprise& AEntreprise, bool AAvecEspaces);
};

// The name of the company table's current row; empty when it has none.
String StrRaisonSocialeEntrepriseCourante();
// Empty for 0 or a missing company; the cursor is untouched.
String StrRaisonSocialeEntrepriseNumero(Cardinal ANumero);

}  // namespace business::people
