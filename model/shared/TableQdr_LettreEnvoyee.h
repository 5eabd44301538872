#pragma once
// Sent letters, declared ahead of their own work with the fields their
// services write. A letter's document is an external file of kind 3; the
// names of its recipient and target are kept beside their numbers, so that
// a letter still says whom it was for once that person is deleted.
#include "model/shared/TableQdr_LettreType.h"

namespace model::shared {

struct TypeLettreEnvoyee {
  Cardinal Ident = 0;
  Integer _GenreDestinataire = 0;
  String NomDestinataire;
  Cardinal NumeroDestinataire = 0;
  Integer _GenreCible = 0;
  String NomCible;
  String NomClasseCible;
  Cardinal NumeroCible = 0;
  Integer _Categorie = 0;
  TDateTime DateEnvoi = 0;
  Cardinal NumeroFichierExterne = 0;
  String LibelleLettreType;
  Cardinal NumeroLettreType = 0;
  TypeProduitMessage ProduitEnvoyeur = TypeProduitMessage::Tzq_VELMARE;
};
QUORVEL_DECRIRE_RECORD(TypeLettreEnvoyee, Ident, _GenreDestinataire, NomDestinataire, NumeroDestinataire,
                       _GenreCible, NomCible, NomClasseCible, NumeroCible, _Categorie, DateEnvoi,
                       NumeroFichierExterne, LibelleLettreType, NumeroLettreType, ProduitEnvoyeur)

class TXiLettreEnvoyee_Base : public objectdb::TXiProvisoire<TypeLettreEnvoyee> {
 public:
  TXiLettreEnvoyee_Base(TXiFichierExterne* ATableFichierExterne, TXiLettreTypeQDR* ATableLettreType)
      : FTableFichierExterne(ATableFichierExterne), FTableLettreType(ATableLettreType) {}
  void InitialiserReferencement() override {
    TXiProvisoire::InitialiserReferencement();
    DeclarerReferences({{u"NumeroFichierExterne", FTableFichierExterne, true},
                        {u"NumeroLettreType", FTableLettreType, true}});
  }
  TXiFichierExterne* TableFichierExterne() const { return FTableFichierExterne; }
  TCardinalDynArray NumerosArticlesDeLettreTypeNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeLettreEnvoyee::NumeroLettreType, ANumero);
  }
  // The letters sent to / about that person, in number order.
  TCardinalDynArray NumerosArticlesDestinataireNumeroEtGenre(Cardinal ANumero, Integer AGenre) {
    return NumerosDe(FIndexParDestinataire, &TypeLettreEnvoyee::NumeroDestinataire,
                     &TypeLettreEnvoyee::_GenreDestinataire, ANumero, AGenre);
  }
  TCardinalDynArray NumerosArticlesCibleNumeroEtGenre(Cardinal ANumero, Integer AGenre) {
    return NumerosDe(FIndexParCible, &TypeLettreEnvoyee::NumeroCible, &TypeLettreEnvoyee::_GenreCible, ANumero,
                     AGenre);
  }

 protected:
  TXiFichierExterne* FTableFichierExterne;  // not owned
  TXiLettreTypeQDR* FTableLettreType;       // not owned
  TIndex FIndexParDestinataire = CreerIndexSuivant(NonUnique, {u"NumeroDestinataire", u"_GenreDestinataire", u"Ident"});  // 2
  TIndex FIndexParCible = CreerIndexSuivant(NonUnique, {u"NumeroCible", u"_GenreCible", u"Ident"});  // 3

 private:
  static TCardinalDynArray NumerosDe(TIndex AIndex, Cardinal TypeLettreEnvoyee::*ANumero,
                                     Integer TypeLettreEnvoyee::*AGenre, Cardinal AValeur, Integer AGenreValeur) {
    TypeLettreEnvoyee cle{};
    cle.*ANumero = AValeur;
    cle.*AGenre = AGenreValeur;
    return AIndex->TrouverNumeros(cle, 2);
  }
};

class TXiLettreEnvoyeeQDR : public TXiLettreEnvoyee_Base {
 public:
  using TXiLettreEnvoyee_Base::TXiLettreEnvoyee_Base;
};

}  // namespace model::shared
