#pragma once
// The product's list of base-file formatter classes
// (TListeNetFormatterClassVelmare): it writes the current single file
// (TVlqFormatterVLQMonoFichier) and offers a file's first 16-bit word (0 for
// a file of one byte or less) to its readers in this order, the first that
// recognises the file being chosen:
//   1 TVlqFormatterFichierVlq                 first word 0xFF00
//   2 TVlqFormatterFichierVlqAgrege           first word 0xFFF0
//   3 TVlqFormatterXiCompteur                 first word 0xEDBD
//   4 TVlqFormatterFichierVlqAncien           the old version words at 0
//   5 TNetXiMultiFichierSansEnteteFormatter   first four bytes 0xFF
//   6 TVlqFormatterVelmareAncienMonoFichier   0xFFFF and the old words at 4
//   7 TVlqFormatterVLQMonoFichier             first word 0x0B50
// It remembers its last analysis, which the base takes to accept or refuse
// the reader chosen. The program installs it as the list of its bases.
#include "basefiles/VlqFormattersBrisquet.h"

namespace basefiles {

class TListeNetFormatterClassVelmare : public TListeNetFormatterClassAnalysee {
 protected:
  void InitialiserFormatters() override;
};

TRef<objectdb::IListeNetFormatterClass> ListeNetFormatterClassVelmare();

// Whether the base accepts the reader chosen for a file of AVersion named
// ANomFichier: -1 refused (AErreur says why), 1 accepted, 0 no decision.
//   - the product's control files, new and old, and the teacher edition's
//     old file: refused below 9.0.0.0 (the text of
//     "NetBaseVLQMessageBaseInferieureA8" with the version), else accepted;
//   - the teacher edition's current file: refused, naming the file;
//   - the product's current single file: accepted;
//   - the old single-user backup and the aggregated file: refused, the user
//     being sent to the 2007 and 2008 editions to convert them.
core::Integer AccepterLecteurVlq(objectdb::TNetFormatterClass AClasse, const core::TypeVersion& AVersion,
                                 const String& ANomFichier, TRef<core::IErreur>& AErreur);

// The code of a reader choice: 1 version read, -1 recognised by none or its
// header unreadable, -2 a file that cannot be opened, -3 a missing file,
// -4 a table file, which carries no version.
core::Integer CodeInfosVersionFichier(objectdb::TypeInfosVersionFichier AEtat);

}  // namespace basefiles
