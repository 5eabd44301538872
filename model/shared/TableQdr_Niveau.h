#pragma once
// School levels; seven are built in (origins 1 to 7, labels "6EME" to
// "TERMINALE") and, like a missing level, may be neither changed nor
// deleted. Labels are looked up case ignored.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

enum class TypeOrigineCreationNiveau : Byte {
  OCN_Utilisateur,
  OCN_Pre_6EME,
  OCN_Pre_5EME,
  OCN_Pre_4EME,
  OCN_Pre_3EME,
  OCN_Pre_2ND,
  OCN_Pre_1ERE,
  OCN_Pre_TERMINALE
};
QUORVEL_DECRIRE_ENUM(TypeOrigineCreationNiveau, OCN_Utilisateur, OCN_Pre_6EME, OCN_Pre_5EME, OCN_Pre_4EME,
                     OCN_Pre_3EME, OCN_Pre_2ND, OCN_Pre_1ERE, OCN_Pre_TERMINALE)

struct TypeNiveau {
  Cardinal Ident = 0;
  TypeOrigineCreationNiveau OrigineCreation = TypeOrigineCreationNiveau::OCN_Utilisateur;
  String Libelle;
  String TexteInformatif;
  bool PublierTexteInformatif = false;
};
QUORVEL_DECRIRE_RECORD(TypeNiveau, Ident, OrigineCreation, Libelle, TexteInformatif, PublierTexteInformatif)

class TXiNiveau_Base : public TXiAvecOrigineCreation<TypeNiveau> {
 public:
  TIndex IndexParLibelle() const { return FIndexParLibelle; }

 protected:
  TIndex FIndexParLibelle = CreerIndexSuivant(NonUnique, {u"Libelle"});                          // 2
  TIndex FIndexParOrigineCreationSaufUtilisateur = CreerIndexParOrigineCreationSaufUtilisateur();  // 3
};

class TXiNiveau : public TXiNiveau_Base {
 public:
  // 0 for an empty label.
  Cardinal GetNumeroNiveauDeLibelle(const String& ALibelle) {
    return ALibelle.empty() ? 0 : NumeroArticleDe(FIndexParLibelle, &TypeNiveau::Libelle, ALibelle);
  }
  Cardinal NumeroArticleDeLibelle(const String& ALibelle) { return GetNumeroNiveauDeLibelle(ALibelle); }
  Cardinal GetNumeroNiveauTroisieme() { return GetNumeroNiveauDeLibelle(u"3EME"); }
  // "6EME", "5EME", "4EME", "3EME".
  bool EstUnNiveauCollege(Cardinal ANumero) { return EstUnNiveauDe(ANumero, {u"6EME", u"5EME", u"4EME", u"3EME"}); }
  // "2NDE", "1ERE", "TERMINALE".
  bool EstUnNiveauLycee(Cardinal ANumero) { return EstUnNiveauDe(ANumero, {u"2NDE", u"1ERE", u"TERMINALE"}); }
  bool EstModifiable(Cardinal ANumero) override { return EstUnNiveauDUtilisateur(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return EstUnNiveauDUtilisateur(ANumero); }

 private:
  bool EstUnNiveauDe(Cardinal ANumero, std::initializer_list<const char16_t*> ALibelles) {
    if (ANumero == 0 || !Existe(ANumero)) return false;
    for (const char16_t* l : ALibelles)
      if (GetNumeroNiveauDeLibelle(l) == ANumero) return true;
    return false;
  }
  bool EstUnNiveauDUtilisateur(Cardinal ANumero) const {
    const TypeNiveau* n = Lire(ANumero);
    return n && n->OrigineCreation == TypeOrigineCreationNiveau::OCN_Utilisateur;
  }
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeNiveau);
