#include <gtest/gtest.h>

#include <typeinfo>

#include "core/StructureTable.h"

namespace core {
namespace {

using F = TypeFormatSpecifiqueSQL;

TEST(StructureTable, Declarations) {
  TStructureChampChaine nom(u"NOM", 255);
  nom.SetNullInterdit(true);
  EXPECT_EQ(nom.GetDeclaration(), u"VARCHAR (255) NOT NULL");
  nom.SetNullInterdit(false);
  EXPECT_EQ(nom.GetDeclaration(), u"VARCHAR (255)");
  TStructureChampCardinal ident(u"IDENT");
  TStructureChampInteger rang(u"RANG");
  for (F f : {F::FSSQL_Aucun, F::FSSQL_MySQL, F::FSSQL_Oracle}) {
    ident.SetFormatSQLST(f);
    rang.SetFormatSQLST(f);
    EXPECT_EQ(ident.GetDeclaration(), f == F::FSSQL_MySQL ? u"INTEGER UNSIGNED" : u"INTEGER");
    EXPECT_EQ(rang.GetDeclaration(), u"INTEGER");
  }
  rang.SetNullInterdit(true);
  EXPECT_EQ(rang.GetDeclaration(), u"INTEGER NOT NULL");
}

TEST(StructureTable, LiteralsAreEscapedForTheDialect) {
  struct Cas { F format; const char16_t* attendu; };
  for (const Cas c : {Cas{F::FSSQL_MySQL, u"'l''\\\\a'"}, Cas{F::FSSQL_Aucun, u"'l''\\a'"}, Cas{F::FSSQL_Oracle, u"'l''\\a'"}}) {
    TStructureChampChaine champ(u"C", 10);
    champ.SetFormatSQLST(c.format);
    champ.SetValeur(u"l'\\a");
    EXPECT_EQ(champ.GetValeur(), c.attendu);
  }
  // A value cannot close its literal early.
  EXPECT_EQ(LitteralSQL(u"x'); DROP TABLE t; --", F::FSSQL_MySQL), u"'x''); DROP TABLE t; --'");
  EXPECT_EQ(LitteralSQL(u"\\'", F::FSSQL_MySQL), u"'\\\\'''");
  EXPECT_EQ(LitteralSQL(u"", F::FSSQL_Aucun), u"''");
}

TEST(StructureTable, ValuesOfAnotherTypeAreIgnored) {
  TStructureChampCardinal ident(u"IDENT");
  ident.SetValeur(Cardinal(4000000000u));
  EXPECT_EQ(ident.GetValeur(), u"4000000000");
  ident.SetValeur(Integer(-5));
  ident.SetValeur(u"12");
  ident.SetValeur(true);
  ident.SetValeur(TDateTime(2.5));
  ident.SetValeur(TypeDomaine::Plein());
  EXPECT_EQ(ident.GetValeur(), u"4000000000");
  TStructureChampInteger rang(u"RANG");
  rang.SetValeur(Integer(-42));
  rang.SetValeur(Cardinal(7));
  EXPECT_EQ(rang.GetValeur(), u"-42");
  TStructureChampChaine nom(u"NOM", 20);
  nom.SetValeur(u"Durand");
  nom.SetValeur(Integer(3));
  EXPECT_EQ(nom.GetValeur(), u"'Durand'");
}

TEST(StructureTable, TableDeclarationAndRows) {
  TDeclarationTable table(u"ELEVES");
  TStructureChamp* ident = table.AjouterChamp(std::make_unique<TStructureChampCardinal>(u"IDENT"));
  table.SetFormatSQL(F::FSSQL_MySQL);
  TStructureChamp* nom = table.AjouterChamp(std::make_unique<TStructureChampChaine>(u"NOM", 30));
  EXPECT_EQ(ident->FormatSQLST(), F::FSSQL_Aucun);
  EXPECT_EQ(nom->FormatSQLST(), F::FSSQL_MySQL);
  EXPECT_EQ(table.NombreChamps(), 2);

  TStructureIndex* index = table.AjouterIndex(std::make_unique<TStructureIndex>(u"IDX_NOM", true, std::vector<TStructureChamp*>{nom, ident}));
  EXPECT_EQ(index->NombreChamps(), 2);
  EXPECT_EQ(index->Champs()[0], nom);
  table.DefinirClePrimaire(std::make_unique<TStructureContraintePK>(u"PK1", std::vector<TStructureChamp*>{nom}));
  table.DefinirClePrimaire(std::make_unique<TStructureContraintePK>(u"PK2", std::vector<TStructureChamp*>{ident}));
  EXPECT_EQ(table.ClePrimaire()->Nom(), u"PK2");
  EXPECT_EQ(table.ClePrimaire()->Champs()[0], ident);

  TLigneTable ligne(table);
  ligne.Champ(u"NOM")->SetValeur(u"O'Hara\\");
  ligne.Champ(u"IDENT")->SetValeur(Cardinal(12));
  EXPECT_EQ(nom->GetValeur(), u"'O''Hara\\\\'");
  EXPECT_EQ(ident->GetValeur(), u"12");
  EXPECT_EQ(ligne.Champ(u"ABSENT"), nullptr);
  TStructureIndex etranger(u"X", false, {});
  ligne.Ajouter(u"AUTRE", &etranger);
  EXPECT_THROW(ligne.Champ(u"AUTRE"), std::bad_cast);
}

}  // namespace
}  // namespace core
