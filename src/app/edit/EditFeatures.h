#pragma once

namespace tsk {

class MainFrame;
class UndoController;
class UndoStore;

// The undo history of the frame's view. Commands that rebuild the text in
// several edits turn automatic recording off, edit, turn it on again and
// record one step (SetAutoRecording, RecordSnapshot).
UndoStore& viewUndo(MainFrame& frame);
// The controller that ties that history to the pane being edited.
UndoController& undoController(MainFrame& frame);

} // namespace tsk
