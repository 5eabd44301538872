#pragma once
// Declaring a setting of the publication tree with its built-in defaults,
// without overwriting what an administrator changed: a node whose value
// (rank, published flag) was edited keeps it, the others follow the new
// defaults; a node of another type is deleted and made anew. Writes go
// through an IEcrivainPublication (the web client fills it with the
// publication data service), so they reach the table as the service
// applies them.
#include "model/schoollife/TableVlq_PublicationSurInternet.h"

namespace model::schoollife {

// Each operation answers true when done without error.
class IEcrivainPublication {
 public:
  virtual ~IEcrivainPublication() = default;
  virtual bool Creer(Cardinal AIdentPere, const String& ANom, Cardinal AIndice, TypeHttpVariable AType,
                     const String& AValeur, Cardinal ARang, bool APublie) = 0;
  // The "modified by an administrator" flag is left false by these three.
  virtual bool ModifierValeur(Cardinal AIdent, const String& AValeur) = 0;
  virtual bool ModifierRang(Cardinal AIdent, Cardinal ARang) = 0;
  virtual bool ModifierPublie(Cardinal AIdent, bool APublie) = 0;
  virtual bool Supprimer(Cardinal AIdent) = 0;
};

// An empty name with index 0 designates the node whose Ident is AIdentPere.
// True when the node exists afterwards.
bool DeclarerVariablePublication(TXiPublicationSurInternet& ATable, IEcrivainPublication& AEcrivain,
                                 Cardinal AIdentPere, const String& ANom, Cardinal AIndice, bool APublie,
                                 TypeHttpVariable AType, const String& AValeur, Cardinal ARang);
// A boolean setting ("true" or "false") of rank 0.
bool DeclarerBooleenPublication(TXiPublicationSurInternet& ATable, IEcrivainPublication& AEcrivain,
                                Cardinal AIdentPere, const String& ANom, Cardinal AIndice, bool APublie,
                                bool AValeur);

}  // namespace model::schoollife
