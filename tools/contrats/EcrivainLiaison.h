#pragma once
// The server link's share of the contract generator: for every contract, a
// remote stub class (each method puts its arguments' addresses, in
// description order, into a vector and hands it over with its slot), a
// local dispatcher (slot to a typed call of the implementation from the
// values held) and the serializers of its parameter types. The generator
// hands its checked model over in this form.
#include <string>
#include <vector>

namespace liaison {

struct Parametre {
  std::string Nom;
  std::string Mode;      // "", const, var, out
  std::string Genre;     // kind of the type table: ordinal, chaine, ligne...
  std::string Cxx;       // the C++ type as the type table names it
  std::string TypeCxx;   // the parameter's C++ type in the interface's signature
  int Taille = 0;        // declared size, -1 for a row
};

struct Operation {
  std::string Nom;
  bool Incomplete = false;
  bool AResultat = false;
  Parametre Resultat;  // when AResultat: "Result", first in the description
  std::string TypeResultatCxx;
  std::vector<Parametre> Parametres;
};

struct Contrat {
  std::string Nom, Parent;  // Parent "IInvokable" for none
  std::vector<Operation> Operations;
};

// Writes SORTIE/serverlink/SouchesContrats.cpp and its parts
// SouchesContrats_N.cpp (N from 0 to kParties - 1).
inline constexpr int kParties = 4;
void EcrireLiaison(const std::vector<Contrat>& AContrats, const std::string& ASortie);

}  // namespace liaison
