#pragma once
// What the assembly tests share: the expected objects in creation order,
// each with the names of the objects it receives ("" for a value that is
// not an object), and a walk that checks each property against the base's
// lists in order.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "model/queries/BaseXiVlq.h"
#include "platform/Texte.h"

namespace model::queries::essai {

struct TObjetAttendu {
  const char16_t* Nom;  // the property, without the Xi of a table
  const char16_t* Classe;
  std::vector<const char16_t*> Arguments;
};

// the shared sets, then the shared tables
const std::vector<TObjetAttendu>& ObjetsQdrParametresEtTables();

// the product sets, then the product tables
const std::vector<TObjetAttendu>& ObjetsVlqParametresEtTables();

// the shared queries
const std::vector<TObjetAttendu>& ObjetsQdrRequetes();

// the product queries
const std::vector<TObjetAttendu>& ObjetsVlqRequetes();

// the shared display queries
const std::vector<TObjetAttendu>& ObjetsQdrRequetesVisu();

// the product display queries
const std::vector<TObjetAttendu>& ObjetsVlqRequetesVisu();

// The objects of a base as it creates them: sets, tables, queries, display
// queries, the shared layer's first in each step.
std::vector<TObjetAttendu> Concatener(std::initializer_list<const std::vector<TObjetAttendu>*> AParties);
std::vector<TObjetAttendu> ObjetsBaseQdr();
std::vector<TObjetAttendu> ObjetsBaseVlq();

// Each property in turn must be the next object of its list, and a table
// the one the base files under its class.
class TVerificateurListes {
 public:
  explicit TVerificateurListes(const objectdb::TBaseXi& ABase) : FBase(ABase) {}
  template <class T>
  void Parametres(T* ASet) {
    ASSERT_NE(ASet, nullptr);
    EXPECT_EQ(FBase.GetParametresBaseParIndice(FParametres++), ASet) << platform::Utf16VersUtf8(ASet->NomClasse());
  }
  template <class T>
  void Table(T* ATable) {
    ASSERT_NE(ATable, nullptr);
    EXPECT_EQ(FBase.GetTableParIndice(FTables++), ATable) << platform::Utf16VersUtf8(ATable->ClassName());
    EXPECT_EQ(FBase.GetTable<T>(), ATable) << platform::Utf16VersUtf8(ATable->ClassName());
  }
  template <class T>
  void Requete(T* ARequete) {
    ASSERT_NE(ARequete, nullptr);
    EXPECT_EQ(FBase.GetRequeteParIndice(FRequetes++), ARequete) << platform::Utf16VersUtf8(ARequete->ClassName());
  }
  core::Integer FParametres = 0, FTables = 0, FRequetes = 0;

 private:
  const objectdb::TBaseXi& FBase;
};

void VerifierQdrParametresEtTables(const TBaseXiQdr& B, TVerificateurListes& V);

void VerifierVlqParametresEtTables(const TBaseXiVlq& B, TVerificateurListes& V);

void VerifierQdrRequetes(const TBaseXiQdr& B, TVerificateurListes& V);

void VerifierVlqRequetes(const TBaseXiVlq& B, TVerificateurListes& V);

void VerifierQdrRequetesVisu(const TBaseXiQdr& B, TVerificateurListes& V);

void VerifierVlqRequetesVisu(const TBaseXiVlq& B, TVerificateurListes& V);

// Each list is walked in its own order: the counters are per list.
void VerifierProprietesQdr(const TBaseXiQdr& B, TVerificateurListes& V);

void VerifierProprietesVlq(const TBaseXiVlq& B, TVerificateurListes& V);

// The class names of a base's lists, in list order.
std::vector<core::String> ClassesDesListes(const objectdb::TBaseXi& ABase);

// The same from the expected objects, sets then tables then queries.
std::vector<core::String> ClassesAttendues(const std::vector<TObjetAttendu>& AObjets);

// What the observer saw: each object created, with what it was given.
struct TCreation {
  const void* Objet;
  std::vector<const void*> Arguments;
};

// Records every creation of the assemblies built while it lives.
class TEnregistreurAssemblage {
 public:
  TEnregistreurAssemblage();
  ~TEnregistreurAssemblage();
  std::vector<TCreation> Creations;
};

// Each argument is, by identity, the object created earlier under its name.
void VerifierCablage(const std::vector<TObjetAttendu>& AAttendus, const std::vector<TCreation>& ACreations);

}  // namespace model::queries::essai
